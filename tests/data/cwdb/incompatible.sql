-- Applied on top of cwdb.sql: a database of another minor version.
UPDATE coef_wiz_info SET compat_version = '1.2.0';
