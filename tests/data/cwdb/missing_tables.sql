-- Applied on top of cwdb.sql: the coefficient and register-map tables are gone.
DROP TABLE coef_wiz_coefs;
DROP TABLE coef_wiz_regmap;
