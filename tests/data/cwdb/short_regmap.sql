-- Applied on top of cwdb.sql: the Lv6451x register map names only three values.
UPDATE coef_wiz_regmap SET name = '{"FIRST","SECOND","THIRD"}' WHERE device_name = 'Lv6451x';
