#pragma once
// One row of a list of statements: stored statements, backup copies, delivery files, the
// statements of one CNPJ root, or the open statement alone. The list builders fill it from a
// file's first records; the selection dialogs show it and hand the chosen rows to the commands.
// Every property is a text stored unchanged; one never set reads "".

#include <memory>
#include <string>

#include "core/Colecao.h"
#include "reference/CampoTexto.h"

namespace zezav {

class V_DemonstrativoLista {
public:
    ZEZAV_CAMPO_TEXTO(CNPJ)
    ZEZAV_CAMPO_TEXTO(Periodicidade)
    ZEZAV_CAMPO_TEXTO(MesAno)
    // From a file: the first 60 characters of the name, trimmed, in upper case.
    ZEZAV_CAMPO_TEXTO(NomeEmpresarial)
    // The identifier without leading zeros ("0" normal).
    ZEZAV_CAMPO_TEXTO(SituacaoEspecial)
    // "AAAAMMDD", or "" when the file's field is all zeros.
    ZEZAV_CAMPO_TEXTO(DataSituacaoEspecial)
    ZEZAV_CAMPO_TEXTO(Desenquadramento)
    ZEZAV_CAMPO_TEXTO(DataDesenquadramento)
    ZEZAV_CAMPO_TEXTO(Tipo)
    // Delivery-file lists: "Sim" when a receipt stands beside the file, else "Não"; "" elsewhere.
    ZEZAV_CAMPO_TEXTO(Transmitido)
    // Full path of the listed file.
    ZEZAV_CAMPO_TEXTO(NomeArquivoArmazenamento)
    // The running program's version ("240").
    ZEZAV_CAMPO_TEXTO(versaoVUZ)
    // The development version of the program that wrote the file (three characters).
    ZEZAV_CAMPO_TEXTO(VersaoCompilacao)

private:
    std::string mCNPJ, mPeriodicidade, mMesAno, mNomeEmpresarial, mSituacaoEspecial, mDataSituacaoEspecial,
        mDesenquadramento, mDataDesenquadramento, mTipo, mTransmitido, mNomeArquivoArmazenamento, mversaoVUZ,
        mVersaoCompilacao;
};

// A list of rows, unkeyed, in the order the files were found.
using ColecaoDemonstrativosLista = Colecao<std::shared_ptr<V_DemonstrativoLista>>;

}  // namespace zezav
