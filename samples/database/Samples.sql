-- The tables of the sample forms. The filler runs this when it makes the sample SQLite database. It suits
-- PostgreSQL as well. Forms match columns by their position, so new ones belong at the end.

CREATE TABLE suppliers (
    code      VARCHAR(8) PRIMARY KEY,
    company   VARCHAR(50) NOT NULL,
    telephone VARCHAR(20),
    address   VARCHAR(80),
    terms     VARCHAR(40)
);

INSERT INTO suppliers VALUES
    ('BRASS', 'Brassard Fasteners', '555-0142', '7 Foundry Lane, Port Ellery', 'Net 30'),
    ('CAFE', 'Café Lumière Catering', '555-0177', '21 Market Square, Port Ellery', 'On delivery'),
    ('LENS', 'Northlight Optics', '555-0119', '310 Ridge Road, Harrow Falls', '2% 10, net 30'),
    ('OHARA', 'O''Hara Marine Supply', '555-0163', '2 Chandlers Wharf, Port Ellery', 'Net 60'),
    ('PAPER', 'Tidewater Office Goods', '555-0105', '88 Station Street, Westmere', 'Net 30');

CREATE TABLE items (
    code        VARCHAR(10) PRIMARY KEY,
    description VARCHAR(60) NOT NULL,
    price       NUMERIC(12, 2) NOT NULL
);

INSERT INTO items VALUES
    ('B100', 'Brass screws, M3 x 12, box of 200', 14.50),
    ('B220', 'Stainless hinge, 40 mm', 3.85),
    ('C010', 'Coffee beans, 1 kg', 18.90),
    ('L050', 'Achromatic lens, 50 mm', 126.00),
    ('L075', 'Right-angle prism, 25 mm', 64.25),
    ('M300', 'Braided line, 8 mm, 100 m', 87.40),
    ('P001', 'Copy paper, letter, case of 10 reams', 46.99),
    ('P014', 'Laboratory notebook', 9.75);

CREATE TABLE orders (
    order_number  INTEGER PRIMARY KEY,
    order_date    DATE,
    buyer         VARCHAR(40),
    department    VARCHAR(40),
    supplier_code VARCHAR(8),
    supplier      VARCHAR(50),
    telephone     VARCHAR(20),
    address       VARCHAR(80),
    terms         VARCHAR(40),
    needed_by     DATE,
    notes         TEXT
);

CREATE TABLE order_lines (
    order_number INTEGER NOT NULL,
    item         VARCHAR(10),
    description  VARCHAR(60),
    quantity     INTEGER,
    unit_price   NUMERIC(12, 2)
);

CREATE INDEX lines_of_order ON order_lines (order_number);

CREATE TABLE Tracking (
    FormID    TEXT,
    DateTime  TEXT,
    Author    TEXT,
    Status    TEXT,
    Template  TEXT,
    RouteStop TEXT,
    FromName  TEXT,
    ToName    TEXT,
    Employee  TEXT,
    LeaveKind TEXT
);
