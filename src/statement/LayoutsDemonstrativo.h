#pragma once
// The record families of the stored statement file ("DEM") and of its backup copy ("DBK"),
// which the delivery file and the import file carry too. Each family is one LayoutRegistro.
//
// Every family begins with TipoRegistro (0, 4): "R" and the sheet number, blank-filled to four
// characters ("R01 ", "R04A"). Field names are the model's property names where there is one.

#include <string>
#include <string_view>

#include "statement/LayoutRegistro.h"

namespace zezav {

enum class FamiliaRegistro {
    Nenhuma,
    DadosIniciais,             // "01", R01, 96
    DadosCadastrais,           // "02", R02, 670
    RepresentanteResponsavel,  // "03", R03, 631
    CadastroProduto,           // "04A", "04B", "05A", "05B", 13, one per registered product
    LinhaFicha,                // line sheets, 508, one per month and column
    ControleCredito,           // "14", "24", 508, one per month, column and block
    CalculoProduto,            // "09A" to "10B", "19A" to "20B", 76, one per product and month
    ListaCredito,              // credit, deferral and balance lists, 164, one per credit
    Retido,                    // "30", 68, one per retained record
    // "30" as files of layout versions 210 and below wrote it (read by the import only): the
    // order field had three digits, so every later field sits one place to the left.
    RetidoAte210,              // 67
};

// The layout of a family; Nenhuma gives an empty layout of width 0.
const LayoutRegistro& layoutRegistro(FamiliaRegistro familia);
// The family whose records a sheet gives, by its number (exact comparison); Nenhuma for a
// number of no such sheet.
FamiliaRegistro familiaRegistroPorFicha(std::string_view numeroFicha);
// The record type of a sheet: "R" and the number, blank-filled to four characters.
std::string tipoRegistroFicha(std::string_view numeroFicha);
// The most records one list sheet of the family holds: as many as its records' order field
// numbers from 1 (three digits on the credit, deferral and balance lists, 999; four on sheet 30,
// 9,999). A file of the older layout of sheet 30 numbers its records anew by their count, in the
// current layout, so it holds as many. 0 for a family without an order field.
int maximoRegistrosLista(FamiliaRegistro familia);

// Common first field of every family.
inline constexpr std::string_view cCampoTipoRegistro = "TipoRegistro";
// Amount fields of the value areas: "Linha01" ... "Linha35" (line sheets), "Linha01" ...
// "Linha14" (the lines b01 to b14 of one block of the credit-control sheets).
std::string_view campoLinha(int linha);
// Value area capacity.
inline constexpr int cLINHAS_REGISTRO_FICHA = 35;
inline constexpr int cLINHAS_BLOCO_CONTROLE = 14;

}  // namespace zezav
