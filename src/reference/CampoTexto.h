#pragma once
// A text field of a list-sheet record, stored as the sheet gives it: reader nome() and writer
// nome(valor) over the member m<nome>. The records of the credit and retained-amount sheets
// declare their fields with it.

#include <string>
#include <utility>

#define ZEZAV_CAMPO_TEXTO(nome)                         \
    const std::string& nome() const { return m##nome; } \
    void nome(std::string v) { m##nome = std::move(v); }
