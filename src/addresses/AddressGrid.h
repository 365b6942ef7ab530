#pragma once
// The read-only company list the directory and the map show: whole rows selected one at a time,
// no row numbers, alternating rows, no wrapping; the object name "StringGridAdressen".

class QTableWidget;
class QWidget;

QTableWidget* NewAddressGrid(QWidget* parent);
