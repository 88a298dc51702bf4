#pragma once
// The main window's commands as data: every menu heading, menu item, separator, toolbar button
// and entry of the print button's menu, in the order the window shows them. The window builds
// its menus and toolbar from this one table, and each of its handlers is one call:
// MenuOpcoes::acionar with the row (S_Ajuda for the help rows).

#include <cstdint>
#include <string_view>
#include <vector>

namespace zezav {

struct ComandoJanela {
    enum class Lugar {
        Menu,     // nivel: 0 heading, 1 item of a heading, 2 item of a submenu
        Botao,    // nivel: the toolbar index (1 to 14)
        Entrada,  // an entry of the print button's menu (toolbar button 8)
    };
    enum class Tipo {
        Cabecalho,       // a menu heading; codigo is its heading code
        Submenu,         // opens the items of level 2 that follow it
        Separador,
        Comando,         // runs codigo through MenuOpcoes
        Ajuda,           // opens the help at context id codigo
        Importar,        // with a statement open asks first, closes it, then runs codigo
        AtualizarAjuda,  // with the help window open asks "005125" first, then runs codigo
        Sobre,           // runs codigo; its caption is "Sobre o " and the program name
    };
    Lugar lugar;
    int nivel;
    std::string_view controle;  // object name of the menu item or button
    std::string_view legenda;   // caption, or a button's tooltip
    std::string_view atalho;    // key sequence ("Ctrl+N"), or empty
    Tipo tipo;
    std::int16_t codigo;
    // The field being edited in the active sheet is committed (and the statement saved) before
    // the command, when a statement is open.
    bool confirmaAntes;
};

// The whole table.
const std::vector<ComandoJanela>& comandosJanela();

}  // namespace zezav
