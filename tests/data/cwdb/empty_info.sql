-- Applied on top of cwdb.sql: no version information at all.
DELETE FROM coef_wiz_info;
