-- Applied on top of cwdb.sql: Lv6451x records with empty (NULL) or unreadable
-- cells. Each has an R1 of its own so that tests can tell them apart.
INSERT INTO coef_wiz_coefs VALUES ('Lv6451x', 800, NULL, 0, 20, 0, 10, 0.0, '{1}');
INSERT INTO coef_wiz_coefs VALUES ('Lv6451x', 1000, 0, NULL, 20, 0, 10, 0.0, '{1}');
INSERT INTO coef_wiz_coefs VALUES ('Lv6451x', 1200, 0, 0, 20, 0, 10, 0.0, NULL);
INSERT INTO coef_wiz_coefs VALUES ('Lv6451x', 1400, 0, 0, 20, 0, 10, 0.0, '{35389980,x35455517,35521054}');
INSERT INTO coef_wiz_coefs VALUES ('Lv6451x', 1600, 0, 0, 20, NULL, NULL, 0.0, '{1}');
