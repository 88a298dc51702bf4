// A semiannual statement walked end to end through the program the user gets (offscreen). The
// new-statement dialog gives it one month, as it gives every statement: June 2009 under the
// semiannual periodicity. It is filled in, verified, written for delivery (statement code 1842
// in the header), transmitted through the stand-in library with its receipt printed, printed
// whole, and its delivery file imported into an empty program folder; the imported statement
// written for delivery again gives the same bytes. One image per step in capturas/e2s_*.png.
#include "PasseioPrograma.h"

using namespace zezav;
using namespace zezav::teste;

namespace {

TEST(PontaAPontaSemestral, UmMesSemestralDoDialogoAImportacao) {
    registrarCamadasDoPrograma();
    prefixoImagens() = "e2s_";
    ConfiguracaoZivuda zivuda;
    zivuda.ini("[Zivuda]\r\nPath=" + std::string(ZEZAV_PASTA_SUBSTITUTO) + "\r\nVersao=200901\r\n");
    Passeio p;
    std::size_t marca = 0;
    std::string entregue;

    p.executar([&](mdiVUZ& j, VUZ& vuz) {
        // ------------------------------------------------------------ 1. the dialog
        novoDemonstrativo(j, QString::fromLatin1(cCNPJ), [](FrmDemonstrativoNovo* f) {
            using C = ControleNovo;
            marcar(f->controle(C::optSemestral));
            EXPECT_TRUE(qobject_cast<QRadioButton*>(f->controle(C::optSemestral))->isChecked());
            // A change of periodicity starts the classification again.
            auto* qualificacao = static_cast<QComboBox*>(f->controle(C::cboQualificacaoPJ));
            qualificacao->setFocus();
            QTest::keyClick(qualificacao, Qt::Key_PageUp);
            EXPECT_EQ(qualificacao->currentText(), QStringLiteral("Pessoa Jurídica em Geral"));
            marcar(f->controle(C::optNaoCumulativoCumulativo));
            capturar(*f, "e2s_01_novo_dialogo");
        });
        ASSERT_NE(vuz.DemonstrativoAberto(), nullptr);
        {
            // Semiannual in its key, one month in its period.
            Demonstrativo& d = aberto();
            EXPECT_EQ(d.Periodicidade(), "2");
            EXPECT_EQ(d.MesAno(), "200906");
            EXPECT_EQ(d.PeriodoInicial(), "20090601");
            EXPECT_EQ(d.PeriodoFinal(), "20090630");
            ASSERT_NE(d.Meses(), nullptr);
            EXPECT_EQ(d.Meses()->Count(), 1);
            EXPECT_EQ(fs::path(d.nomeArquivo()).filename().string(), "VERIRUZ-11222333000181-2-200906-NORMAL-2.DEM");
        }
        capturarJanela(j, "01_novo");
        EXPECT_EQ(juntar(p.caixa->desde(marca)), "");

        // ------------------------------------------------------------ 2. identification and amounts
        auto* f01 = ativo<frmFicha01>(j);
        ASSERT_NE(f01, nullptr);
        ASSERT_TRUE(f01->optMetodDetCred[1]->isVisible());
        ativar(j);
        marcar(f01->optMetodDetCred[1]);
        auto& f02 = abrir<FrmFicha02>(j, "02");
        preencherCadastro(f02, cNOME);
        auto& f03 = abrir<FrmFicha03>(j, "03");
        preencherRepresentantes(f03);
        p.caixa->desde(marca);  // the notice of the representative's CPF
        auto& f06 = abrir<FrmGradeColunas>(j, "06A");
        lancar(f06, 1, 1, QStringLiteral("100000"));
        auto& f07 = abrir<FrmGradeColunas>(j, "07B");
        lancar(f07, 1, 1, QStringLiteral("500000"));
        lancar(f07, 1, 2, QStringLiteral("500000"));
        lancar(f07, 12, 1, QStringLiteral("25000"));
        auto& f15 = abrir<FrmGradeColunas>(j, "15B");
        conferir(f15, {{1, "8.250,00"}});
        capturarJanela(j, "02_preenchido");
        EXPECT_EQ(juntar(p.caixa->desde(marca)), "");

        // ------------------------------------------------------------ 3. verification
        verificarSoAvisosDoRegimeCumulativo(j, "e2s_03_pendencias");
        EXPECT_EQ(juntar(p.caixa->desde(marca)), "");

        // ------------------------------------------------------------ 4. delivery, transmission, receipt
        entregar(p, j);
        ASSERT_FALSE(p.entrega.empty());
        EXPECT_EQ(fs::path(p.entrega).filename().string(), "11222333000181-VERIRUZ-2-062009-ORIGI.DEC");
        entregue = lerBytes(p.entrega);
        ASSERT_FALSE(entregue.empty());
        // The header names the semiannual statement's code; R01 its periodicity and its month.
        EXPECT_EQ(entregue.substr(16, 4), "1842");
        {
            const auto registros = linhasDoArquivo(entregue);
            std::string r01;
            for (const auto& r : registros)
                if (r.rfind("R01", 0) == 0) r01 = r;
            ASSERT_GE(r01.size(), 41u);
            EXPECT_EQ(r01.substr(18, 23), "22009062009060120090630");
        }
        EXPECT_EQ(p.caixa->desde(marca).size(), 2u);  // written, and where
        std::string transmissao;
        transmitir(j, transmissao);
        EXPECT_EQ(transmissao.rfind("Declaração recebida.", 0), 0u) << transmissao;
        EXPECT_TRUE(fs::exists(fs::path(p.entrega).replace_extension(".REC"))) << p.entrega;
        const auto documentos = p.impressora->documentos().size();
        imprimirRecibo(j);
        ASSERT_EQ(p.impressora->documentos().size(), documentos + 1);
        EXPECT_TRUE(impresso(p.impressora->documentos().back(), "CNPJ: 11.222.333/0001-81"));
        capturarJanela(j, "04_transmitido");
        // The transmission reminds that a semiannual statement goes with a digital certificate.
        EXPECT_EQ(juntar(p.caixa->desde(marca)),
                  juntar({"O demonstrativo semestral deve ser transmitido com Certificação Digital.\r\n"
                          "Um demonstrativo semestral transmitido sem certificado digital poderá não ser aceito pela ZIZ."}));

        // ------------------------------------------------------------ 5. printed
        imprimirDemonstrativo(j);
        ASSERT_EQ(p.impressora->documentos().size(), documentos + 2);
        {
            const auto& doc = p.impressora->documentos().back();
            EXPECT_GT(doc.paginas.size(), 5u);
            EXPECT_TRUE(impresso(doc, "JUNHO/2009"));
            for (const char* v : {"500.000,00", "8.250,00"}) EXPECT_TRUE(impresso(doc, v)) << v;
        }
        capturarJanela(j, "05_impresso");
        EXPECT_EQ(juntar(p.caixa->desde(marca)), "");
    });

    // ---------------------------------------------------------------- 6. imported, delivered again
    ASSERT_FALSE(entregue.empty());
    const std::string entrega = p.entrega;
    Passeio outro;
    std::size_t marcaOutro = 0;
    outro.executar([&](mdiVUZ& j, VUZ& vuz) {
        outro.caixa->responder = [](const std::string&, int) { return Botao::cNAO; };
        escolherNaPasta<FrmAtualizarOrigem>(j, "mnuUtilImportarDemonstrativo", fs::path(entrega).parent_path(),
                                            "e2s_06_importar");
        EXPECT_EQ(juntar(outro.caixa->desde(marcaOutro)),
                  juntar({"O demonstrativo foi importado com sucesso.\r\nDeseja importar outro arquivo?"}));
        abrirOUnico(j);
        ASSERT_NE(vuz.DemonstrativoAberto(), nullptr);
        EXPECT_EQ(aberto().Periodicidade(), "2");
        capturarJanela(j, "06_importado");
        entregar(outro, j);
        ASSERT_FALSE(outro.entrega.empty());
        EXPECT_EQ(fs::path(outro.entrega).filename(), fs::path(entrega).filename());
        EXPECT_EQ(lerBytes(outro.entrega), entregue) << "a entrega do demonstrativo importado difere da original";
    });
}

}  // namespace
