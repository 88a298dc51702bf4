// A second month walked through the program the user gets (offscreen), over what the first walk
// leaves aside: a rectifying statement with the receipt number of the one it replaces; the
// deferral sheets of both contributions (amounts deferred in the month on 12 and 22, others of an
// earlier month added back on 11 and 21); a succeeded company's credits on 13B and 23B with their
// balances on 26A and 28A; the month's credits on 13A and 23A; the control sheets 14 and 24 and
// the summaries 15B and 25B checked to the cent against the amounts worked out by hand; the
// statement closed, opened and printed; the delivery file written under its rectifying name with
// the receipt number in its records, transmitted, and its receipt printed; and that file, spoilt,
// imported into an empty program folder: the import's pending-item window shows, its list is
// printed to a PDF file, and every record but the spoilt one arrives as delivered.
// One image per step in capturas/e2r_*.png.
#include "PasseioPrograma.h"

#include <array>
#include <fstream>

#include "core/S_Mensagem.h"
#include "printing/ui/ImpressoraQt.h"
#include "reference/DigitoVerificador.h"

using namespace zezav;
using namespace zezav::teste;

namespace {

constexpr const char* cCNPJ_EMPRESA = "11444777000161";
constexpr const char* cCNPJ_SUCEDIDA = "11222333000181";
// The receipt of the statement rectified: ten digits, then its two check digits.
constexpr const char* cRECIBO = "1234567890";

const QString cORIGEM_INTERNO = QStringLiteral("Aquisição no Mercado Interno");
const QString cTIPO_TRIBUTADA = QStringLiteral("Vinculado à Receita Tributada no Mercado Interno");

void escolherTexto(FrmLista& f, std::string_view nome, const QString& texto) {
    escolherItem(f, nome, [&](const QString& t) { return t == texto; });
}

// The origin, type and period (year, month) of a credit of the statement's own kind.
void escolherCredito(FrmLista& f, const QString& mes) {
    escolherTexto(f, "Origem", cORIGEM_INTERNO);
    escolherTexto(f, "Tipo", cTIPO_TRIBUTADA);
    escolherTexto(f, "Ano", QStringLiteral("2009"));
    escolherTexto(f, "Mes", mes);
}

QString valorCampo(FrmLista& f, std::string_view nome) {
    auto* c = qobject_cast<CampoDecimal*>(f.controle(nome));
    return c ? c->text() : QStringLiteral("<sem campo>");
}

// The type (offset 41) and the receipt rectified (offset 61, ten digits) of a file's R01 record.
std::string tipoEReciboDoR01(const std::vector<std::string>& registros) {
    for (const auto& r : registros)
        if (r.rfind("R01", 0) == 0 && r.size() >= 71) return r.substr(41, 1) + " " + r.substr(61, 10);
    return "sem R01";
}

// The records but the R02.
std::vector<std::string> semR02(std::vector<std::string> registros) {
    std::erase_if(registros, [](const std::string& r) { return r.rfind("R02", 0) == 0; });
    return registros;
}

// A contribution and its credit deferred in the month (12, 22), of the non-cumulative regime.
void diferir(mdiVUZ& j, const std::string& ficha, const QString& contribuicao, const QString& credito) {
    auto& f = abrir<FrmLista>(j, ficha);
    clicarBotao(f, "Incluir");
    escolherTexto(f, "Regime", QStringLiteral("Não-Cumulativo"));
    escolherTexto(f, "Origem", cORIGEM_INTERNO);
    escolherTexto(f, "Tipo", cTIPO_TRIBUTADA);
    digitarValor(f, "ContribuicaoDiferida", contribuicao);
    digitarValor(f, "CreditoDiferidoMes", credito);
    clicarBotao(f, "OK");
    EXPECT_EQ(f.grade()->model()->rowCount(), 1) << ficha;
    capturarJanela(j, "04_diferidos_" + ficha);
}

// A contribution and its credit deferred in March and added back in the month (11, 21).
void adicionar(mdiVUZ& j, const std::string& ficha, const QString& contribuicao, const QString& credito) {
    auto& f = abrir<FrmLista>(j, ficha);
    clicarBotao(f, "Incluir");
    escolherTexto(f, "Regime", QStringLiteral("Não-Cumulativo"));
    escolherCredito(f, QStringLiteral("Março"));
    digitarValor(f, "ContribuicaoAdicionada", contribuicao);
    digitarValor(f, "CreditoAdicionado", credito);
    clicarBotao(f, "OK");
    EXPECT_EQ(f.grade()->model()->rowCount(), 1) << ficha;
    capturarJanela(j, "04_adicionados_" + ficha);
}

// The month's credit (13A, 23A): the amounts the form brings from the other sheets (the month's,
// deferred earlier, deferred now, total), then the amount discounted typed.
void descontar(mdiVUZ& j, const std::string& ficha, const std::array<const char*, 4>& trazidos, const QString& descontado) {
    auto& f = abrir<FrmLista>(j, ficha);
    clicarBotao(f, "Incluir");
    escolherCredito(f, QStringLiteral("Junho"));
    const char* campos[] = {"CreditoApuradoMes", "CreditoDiferidoMesesAnteriores", "CreditoDiferidoMes", "CreditoApuradoTotal"};
    for (std::size_t i = 0; i < trazidos.size(); ++i) EXPECT_EQ(ss(valorCampo(f, campos[i])), trazidos[i]) << ficha << " " << campos[i];
    digitarValor(f, "CreditoDescontado", descontado);
    capturarJanela(j, "05_credito_" + ficha);
    clicarBotao(f, "OK");
    EXPECT_EQ(f.grade()->model()->rowCount(), 1) << ficha;
}

// A credit of the month transferred by the succeeded company (13B, 23B), partly discounted.
void sucedida(mdiVUZ& j, const std::string& ficha, const QString& apurado, const QString& descontado) {
    auto& f = abrir<FrmLista>(j, ficha);
    clicarBotao(f, "Incluir");
    digitarMascara(f, "CNPJ", QString::fromLatin1(cCNPJ_SUCEDIDA));
    escolherCredito(f, QStringLiteral("Junho"));
    digitarValor(f, "CreditoApuradoMes", apurado);
    digitarValor(f, "CreditoDescontado", descontado);
    clicarBotao(f, "OK");
    EXPECT_EQ(f.grade()->model()->rowCount(), 1) << ficha;
    capturarJanela(j, "05_sucedida_" + ficha);
}

// The balance of that credit, transferred on the company's incorporation (26A, 28A).
void saldoSucedida(mdiVUZ& j, const std::string& ficha, const QString& saldo) {
    auto& f = abrir<FrmLista>(j, ficha);
    clicarBotao(f, "Incluir");
    digitarMascara(f, "CNPJ", QString::fromLatin1(cCNPJ_SUCEDIDA));
    escolherItem(f, "Evento", [](const QString& t) { return t.startsWith(QStringLiteral("Incorpora")); });
    digitarMascara(f, "Data", QStringLiteral("01062009"));
    escolherCredito(f, QStringLiteral("Junho"));
    digitarValor(f, "SaldoDisponivel", saldo);
    clicarBotao(f, "OK");
    EXPECT_EQ(f.grade()->model()->rowCount(), 1) << ficha;
    capturarJanela(j, "05_saldos_" + ficha);
}

TEST(PontaAPonta, RetificadorComDiferimentoESucedidas) {
    registrarCamadasDoPrograma();
    prefixoImagens() = "e2r_";
    ConfiguracaoZivuda zivuda;
    zivuda.ini("[Zivuda]\r\nPath=" + std::string(ZEZAV_PASTA_SUBSTITUTO) + "\r\nVersao=200901\r\n");
    Passeio p;
    std::size_t marca = 0;
    // The stored statement as delivered.
    std::string gravadoFinal;
    const std::string recibo = CalculaDVRecibo(cRECIBO);
    ASSERT_EQ(recibo.size(), 12u);

    p.executar([&](mdiVUZ& j, VUZ& vuz) {
        // ------------------------------------------------------------ 1. a new statement with the deferral options
        novoDemonstrativo(j, QString::fromLatin1(cCNPJ_EMPRESA), [](FrmDemonstrativoNovo* f) {
            using C = ControleNovo;
            marcar(f->controle(C::optNaoCumulativoCumulativo));
            for (C c : {C::chkAdicaoContribuicaoDiferida, C::chkDiferimentoContribuicao, C::chkCreditosTransferidosSucedidas,
                        C::chkDescontoCreditosSucedidas}) {
                auto* caixa = qobject_cast<QCheckBox*>(f->controle(c));
                ASSERT_NE(caixa, nullptr);
                ASSERT_TRUE(caixa->isEnabled()) << static_cast<int>(c);
                marcar(caixa);
                EXPECT_TRUE(caixa->isChecked()) << static_cast<int>(c);
            }
            capturar(*f, "e2r_01_novo_dialogo");
        });
        ASSERT_NE(vuz.DemonstrativoAberto(), nullptr);
        auto* f01 = ativo<frmFicha01>(j);
        ASSERT_NE(f01, nullptr);

        // ------------------------------------------------------------ 2. the rectifying statement and its receipt
        ativar(j);
        marcar(f01->chkIn_Retificador);
        ASSERT_TRUE(f01->chkIn_Retificador->isChecked());
        EXPECT_EQ(aberto().Tipo(), "1");
        ASSERT_TRUE(f01->TDBMNumeroRecibo->isVisible());
        // A receipt whose check digits are wrong is refused with a message and not kept.
        std::string errado = recibo;
        errado[11] = errado[11] == '9' ? '0' : static_cast<char>(errado[11] + 1);
        digitarCampo(f01->TDBMNumeroRecibo, QString::fromLatin1(errado));
        tecla(f01->TDBMNumeroRecibo, Qt::Key_Tab);
        {
            const auto msgs = p.caixa->desde(marca);
            ASSERT_EQ(msgs.size(), 1u) << juntar(msgs);
        }
        f01->TDBMNumeroRecibo->setFocus();
        f01->TDBMNumeroRecibo->selectAll();
        digitar(f01->TDBMNumeroRecibo, QString::fromLatin1(recibo));
        tecla(f01->TDBMNumeroRecibo, Qt::Key_Tab);
        ASSERT_TRUE(f01->optMetodDetCred[1]->isVisible());
        marcar(f01->optMetodDetCred[1]);
        const auto& dados = dynamic_cast<E_FichaDadosIniciais&>(*aberto().ConteudoFicha("01"));
        EXPECT_EQ(dados.NumeroReciboRetificador(), cRECIBO);
        capturarJanela(j, "02_retificador");
        EXPECT_EQ(juntar(p.caixa->desde(marca)), "");

        preencherCadastro(abrir<FrmFicha02>(j, "02"), cNOME);
        preencherRepresentantes(abrir<FrmFicha03>(j, "03"));
        p.caixa->desde(marca);

        // ------------------------------------------------------------ 3. the month's credits and revenue
        auto& f06 = abrir<FrmGradeColunas>(j, "06A");
        lancar(f06, 1, 1, QStringLiteral("100000"));
        conferir(f06, {{24, "1.650,00"}});
        auto& f16 = abrir<FrmGradeColunas>(j, "16A");
        conferir(f16, {{15, "7.600,00"}});
        auto& f07 = abrir<FrmGradeColunas>(j, "07B");
        lancar(f07, 1, 1, QStringLiteral("500000"));
        lancar(f07, 1, 2, QStringLiteral("500000"));
        EXPECT_EQ(exibido(f07, 1, 3), QStringLiteral("8.250,00"));
        capturarJanela(j, "03_receitas_07B");
        EXPECT_EQ(juntar(p.caixa->desde(marca)), "");

        // ------------------------------------------------------------ 4. the deferral sheets
        // PIS/Pasep: 1.200,00 deferred in the month with 150,00 of credit (12); 500,00 deferred in
        // March added back with 80,00 of credit (11). Cofins: 5.000,00 and 700,00 (22); 2.000,00
        // and 300,00 (21).
        diferir(j, "12", QStringLiteral("1200"), QStringLiteral("150"));
        adicionar(j, "11", QStringLiteral("500"), QStringLiteral("80"));
        diferir(j, "22", QStringLiteral("5000"), QStringLiteral("700"));
        adicionar(j, "21", QStringLiteral("2000"), QStringLiteral("300"));
        EXPECT_EQ(juntar(p.caixa->desde(marca)), "");

        // ------------------------------------------------------------ 5. the credits discounted
        // 13A: 1.650,00 of 06A + 80,00 added back - 150,00 deferred = 1.580,00; 1.000,00 discounted.
        descontar(j, "13A", {"1.650,00", "80,00", "150,00", "1.580,00"}, QStringLiteral("1000"));
        // 23A: 7.600,00 of 16A + 300,00 - 700,00 = 7.200,00; 4.000,00 discounted.
        descontar(j, "23A", {"7.600,00", "300,00", "700,00", "7.200,00"}, QStringLiteral("4000"));
        // The succeeded company's credits of the month, partly discounted (13B, 23B), and their
        // balances of the same amounts (26A, 28A).
        sucedida(j, "13B", QStringLiteral("300"), QStringLiteral("200"));
        sucedida(j, "23B", QStringLiteral("1000"), QStringLiteral("600"));
        saldoSucedida(j, "26A", QStringLiteral("300"));
        saldoSucedida(j, "28A", QStringLiteral("1000"));
        // The balances up to 31 December (26B, 28B) belong to January 2006 statements only: this
        // month's tree has no such sheet.
        EXPECT_FALSE(abrirFicha(j, "26B"));
        EXPECT_FALSE(abrirFicha(j, "28B"));
        EXPECT_EQ(juntar(p.caixa->desde(marca)), "");

        // ------------------------------------------------------------ 6. the controls and the summaries, to the cent
        // 14, block of type 1: 1.650 of the month + 300 of the succeeded company + 80 added back
        // - 150 deferred = 1.880 available; less 1.000 and 200 discounted leaves 680.
        // Line 07 of a type's block is typed: the month's balances of 26A and 28A.
        auto& f14 = abrir<FrmGradeColunas>(j, "14");
        lancar(f14, 107, 1, QStringLiteral("300"));
        conferir(f14, {{106, "1.650,00"}, {107, "300,00"}, {108, "80,00"}, {109, "150,00"}, {110, "1.880,00"},
                       {111, "1.880,00"}, {112, "1.000,00"}, {113, "200,00"}, {114, "680,00"}});
        capturarJanela(j, "06_controle_14");
        // 24: 7.600 + 1.000 + 300 - 700 = 8.200 available; less 4.000 and 600 leaves 3.600.
        auto& f24 = abrir<FrmGradeColunas>(j, "24");
        lancar(f24, 107, 1, QStringLiteral("1000"));
        conferir(f24, {{106, "7.600,00"}, {107, "1.000,00"}, {108, "300,00"}, {109, "700,00"}, {110, "8.200,00"},
                       {111, "8.200,00"}, {112, "4.000,00"}, {113, "600,00"}, {114, "3.600,00"}});
        capturarJanela(j, "06_controle_24");
        // 15B: 8.250 + 500 added back - 1.200 deferred = 7.550; less 1.000 + 200 discounted = 6.350.
        auto& f15 = abrir<FrmGradeColunas>(j, "15B");
        conferir(f15, {{1, "8.250,00"}, {6, "500,00"}, {7, "1.200,00"}, {8, "7.550,00"}, {9, "1.200,00"},
                       {17, "6.350,00"}, {29, "6.350,00"}});
        capturarJanela(j, "06_resumo_15B");
        // 25B: 38.000 + 2.000 added back - 5.000 deferred = 35.000; less 4.000 + 600 discounted = 30.400.
        auto& f25 = abrir<FrmGradeColunas>(j, "25B");
        conferir(f25, {{1, "38.000,00"}, {6, "2.000,00"}, {7, "5.000,00"}, {8, "35.000,00"}, {9, "4.600,00"},
                       {17, "30.400,00"}, {29, "30.400,00"}});
        capturarJanela(j, "06_resumo_25B");
        EXPECT_EQ(juntar(p.caixa->desde(marca)), "");

        // ------------------------------------------------------------ 7. closed and opened again
        // The deferral, succeeded-company and balance lists, the typed line 07 and the receipt
        // come back as stored, and the summaries with them.
        const std::string arquivo = aberto().nomeArquivo();
        atalho(j, Qt::Key_F);
        ASSERT_EQ(vuz.DemonstrativoAberto(), nullptr);
        const std::string gravado = lerBytes(arquivo);
        abrirOUnico(j);
        ASSERT_NE(vuz.DemonstrativoAberto(), nullptr);
        EXPECT_EQ(dynamic_cast<E_FichaDadosIniciais&>(*aberto().ConteudoFicha("01")).NumeroReciboRetificador(), cRECIBO);
        for (const char* ficha : {"11", "12", "13B", "21", "22", "23B", "26A", "28A"}) {
            auto* lista = dynamic_cast<E_FichaCredito*>(aberto().ConteudoFicha(ficha));
            ASSERT_NE(lista, nullptr) << ficha;
            EXPECT_EQ(lista->CreditosSelecionados()->Count(), 1) << ficha;
        }
        conferir(abrir<FrmGradeColunas>(j, "14"), {{107, "300,00"}, {114, "680,00"}});
        conferir(abrir<FrmGradeColunas>(j, "24"), {{107, "1.000,00"}, {114, "3.600,00"}});
        conferir(abrir<FrmGradeColunas>(j, "15B"), {{29, "6.350,00"}});
        conferir(abrir<FrmGradeColunas>(j, "25B"), {{29, "30.400,00"}});
        atalho(j, Qt::Key_F);
        EXPECT_EQ(lerBytes(arquivo), gravado) << "abrir e fechar mudou o arquivo armazenado";
        abrirOUnico(j);
        ASSERT_NE(vuz.DemonstrativoAberto(), nullptr);
        EXPECT_EQ(juntar(p.caixa->desde(marca)), "");

        // ------------------------------------------------------------ 8. the statement printed
        // The paper says it rectifies the receipt, and shows the deferral and succeeded
        // company's amounts and the summaries' results.
        imprimirDemonstrativo(j);
        ASSERT_EQ(p.impressora->documentos().size(), 1u);
        {
            const auto& doc = p.impressora->documentos().back();
            EXPECT_TRUE(impresso(doc, "Retificador"));
            EXPECT_TRUE(impresso(doc, recibo.substr(0, 10) + "-" + recibo.substr(10))) << recibo;
            EXPECT_TRUE(impresso(doc, "11.222.333/0001-81"));
            for (const char* v : {"1.200,00", "500,00", "1.580,00", "7.200,00", "1.880,00", "8.200,00", "7.550,00",
                                  "6.350,00", "35.000,00", "30.400,00"})
                EXPECT_TRUE(impresso(doc, v)) << v;
        }
        EXPECT_EQ(juntar(p.caixa->desde(marca)), "");

        // ------------------------------------------------------------ 9. verification and delivery
        // Every sheet the options open is filled and agrees with the others.
        verificarSoAvisosDoRegimeCumulativo(j, "e2r_09_pendencias");
        EXPECT_EQ(juntar(p.caixa->desde(marca)), "");

        entregar(p, j);
        ASSERT_FALSE(p.entrega.empty());
        const std::string nomeEntrega = "11444777000161-VERIRUZ-1-062009-RETIF.DEC";
        EXPECT_EQ(fs::path(p.entrega).filename().string(), nomeEntrega);
        {
            const auto msgs = p.caixa->desde(marca);
            ASSERT_EQ(msgs.size(), 2u) << juntar(msgs);
            EXPECT_NE(msgs[1].find(nomeEntrega), std::string::npos) << msgs[1];
        }
        capturarJanela(j, "09_gravado");
        gravadoFinal = lerBytes(aberto().nomeArquivo());

        // ------------------------------------------------------------ 10. transmitted, its receipt printed
        std::string transmissao;
        transmitir(j, transmissao);
        EXPECT_EQ(transmissao.rfind("Declaração recebida.", 0), 0u) << transmissao;
        imprimirRecibo(j);
        ASSERT_EQ(p.impressora->documentos().size(), 2u);
        {
            // The receipt names the statement rectified and the amounts to pay of the summaries.
            const auto& doc = p.impressora->documentos().back();
            EXPECT_TRUE(impresso(doc, "Demonstrativo Retificador: SIM"));
            EXPECT_TRUE(impresso(doc, "Nº Recibo do Demonstrativo Retificado: 12.34.56.78.90." + recibo.substr(10)))
                << juntar(ImpressoraRegistro::textosDoDocumento(doc));
            EXPECT_TRUE(impresso(doc, "6.350,00"));
            EXPECT_TRUE(impresso(doc, "30.400,00"));
        }
        EXPECT_EQ(juntar(p.caixa->desde(marca)), "");
    });

    // The delivery file carries the rectifying type in its header and its R01 record, and the
    // receipt rectified (without its check digits) in the R01 record.
    ASSERT_FALSE(p.entrega.empty());
    const auto registros = linhasDoArquivo(lerBytes(p.entrega));
    ASSERT_GT(registros.size(), 2u);
    EXPECT_EQ(registros[0].substr(20, 1), "1") << registros[0];
    EXPECT_EQ(tipoEReciboDoR01(registros), "1 " + std::string(cRECIBO));

    // ---------------------------------------------------------------- 11. a spoilt delivery file imported
    // The telephone of the R02 record gets a letter: the import reports the field and the
    // pending-item window lists it; its list is printed as a PDF file.
    Passeio outro;
    const fs::path estragado = outro.programa.pasta() / "estragado";
    fs::create_directories(estragado);
    {
        std::string bytes = lerBytes(p.entrega);
        const std::size_t r02 = bytes.find("\r\nR02");
        ASSERT_NE(r02, std::string::npos);
        const std::size_t tel = bytes.find("33334444", r02);
        ASSERT_NE(tel, std::string::npos);
        bytes[tel + 7] = 'X';
        std::ofstream(estragado / fs::path(p.entrega).filename(), std::ios::binary) << bytes;
    }
    OpcoesImpressoraQt opcoes;
    opcoes.somentePdf = true;
    opcoes.pastaPdf = outro.programa.pasta() / "pdf";
    outro.dispositivo = std::make_shared<ImpressoraQt>(opcoes);
    std::size_t marcaOutro = 0;
    bool janelaPendencias = false;
    std::vector<std::string> itens;
    outro.executar([&](mdiVUZ& j, VUZ& vuz) {
        outro.caixa->responder = [](const std::string&, int) { return Botao::cNAO; };
        quandoAbrir<FrmRelacaoPendenciasImportacao>([&](FrmRelacaoPendenciasImportacao* r) {
            janelaPendencias = true;
            esperar();
            capturar(*r, "e2r_08_pendencias_importacao");
            itens = linhasDaGrade(*r->grdListaPendencias->model());
            EXPECT_EQ(ss(r->txtTipo->text()), "Retificador");
            clicar(r->CmdImprimir);
            clicar(r->CmdFechar);
        });
        escolherNaPasta<FrmAtualizarOrigem>(j, "mnuUtilImportarDemonstrativo", estragado, "e2r_08_importar");
        // The statement is imported without the refused record, then the window lists it; its
        // printed list went to a PDF file, and the user is told which.
        const fs::path pdf = opcoes.pastaPdf / "Impressao-0001.pdf";
        EXPECT_EQ(juntar(outro.caixa->desde(marcaOutro)),
                  juntar({"O demonstrativo foi importado com sucesso.\r\nDeseja importar outro arquivo?",
                          F_Servicos().Mensagem()->obtemTextoMensagemErro("990484", pdf.string())}));
        std::string importado;
        std::error_code ec;
        for (fs::recursive_directory_iterator it(vuz.getPathDemonstrativosArmazenados(), ec), fim; !ec && it != fim;
             it.increment(ec))
            if (it->is_regular_file()) importado = lerBytes(it->path());
        // Every other record, the lists of the deferral, succeeded-company and balance sheets
        // among them, is the one delivered (texts in upper case without accents).
        const auto registrosImportados = semR02(linhasDoArquivo(importado));
        const auto originais = semR02(linhasDoArquivo(gravadoFinal));
        ASSERT_GT(originais.size(), 20u);
        ASSERT_EQ(registrosImportados.size(), originais.size());
        for (std::size_t i = 1; i + 1 < originais.size(); ++i)
            EXPECT_EQ(registrosImportados[i], paraWindows1252(S_Zivuda::TiraAcentos(deWindows1252(originais[i])))) << i;
        EXPECT_EQ(tipoEReciboDoR01(registrosImportados), "1 " + std::string(cRECIBO));
        capturarJanela(j, "08_importado");
    });
    EXPECT_TRUE(janelaPendencias);
    // One item: record 3, the R02, its field 15 (the telephone).
    ASSERT_EQ(itens.size(), 1u) << juntar(itens);
    EXPECT_EQ(itens[0], "3 | R02  | 15 | ERRO | 900140 - Conteúdo inválido no campo. | ");
    std::vector<fs::path> pdfs;
    std::error_code ec;
    for (fs::directory_iterator it(opcoes.pastaPdf, ec), fim; !ec && it != fim; it.increment(ec))
        if (it->path().extension() == ".pdf") pdfs.push_back(it->path());
    ASSERT_EQ(pdfs.size(), 1u);
    EXPECT_EQ(lerBytes(pdfs[0]).rfind("%PDF", 0), 0u);
    fs::copy_file(pdfs[0], pastaCapturas() / "e2r_08_pendencias_importacao.pdf", fs::copy_options::overwrite_existing);
}

}  // namespace
