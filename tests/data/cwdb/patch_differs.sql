-- Applied on top of cwdb.sql: only the patch number differs, still readable.
UPDATE coef_wiz_info SET compat_version = '1.1.7';
