// Builds a coefficient database file from SQL text, for trying the tool with
// the project's own sample data:
//   make_sample_db OUTPUT.db FILE.sql [FILE.sql ...]
// The SQL files run in order. The database is built under a temporary name
// and renamed over OUTPUT only when every file ran, so a failure leaves an
// existing OUTPUT as it was.
#include <cstdio>
#include <fstream>
#include <iostream>
#include <sqlite3.h>
#include <sstream>
#include <string>

int main(int argc, char** argv)
{
    if (argc < 3) {
        std::cerr << "usage: " << argv[0] << " OUTPUT.db FILE.sql [FILE.sql ...]\n";
        return 2;
    }
    const std::string output = argv[1];
    const std::string temporary = output + ".building";
    std::remove(temporary.c_str());

    sqlite3* db = nullptr;
    if (sqlite3_open_v2(temporary.c_str(), &db, SQLITE_OPEN_READWRITE | SQLITE_OPEN_CREATE,
                        nullptr) != SQLITE_OK) {
        std::cerr << "cannot create " << temporary << ": " << sqlite3_errmsg(db) << "\n";
        sqlite3_close(db);
        return 1;
    }
    bool ok = true;
    for (int i = 2; i < argc && ok; ++i) {
        std::ifstream in(argv[i], std::ios::binary);
        if (!in) {
            std::cerr << "cannot read " << argv[i] << "\n";
            ok = false;
            break;
        }
        std::ostringstream sql;
        sql << in.rdbuf();
        char* message = nullptr;
        if (sqlite3_exec(db, sql.str().c_str(), nullptr, nullptr, &message) != SQLITE_OK) {
            std::cerr << argv[i] << ": " << (message ? message : "error") << "\n";
            ok = false;
        }
        sqlite3_free(message);
    }
    if (sqlite3_close(db) != SQLITE_OK)
        ok = false;
    if (ok && std::rename(temporary.c_str(), output.c_str()) != 0) {
        std::cerr << "cannot replace " << output << "\n";
        ok = false;
    }
    if (!ok) {
        std::remove(temporary.c_str());
        return 1;
    }
    std::cout << "wrote " << output << "\n";
    return 0;
}
