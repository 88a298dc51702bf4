// An accountant's month, walked end to end through the program the user gets (the executable's
// composition, offscreen): a new statement through its dialog, the identification sheets typed
// field by field, two products and their sales, amounts on the line sheets and the summaries
// following them, a credit and a retained amount through their list forms, the statement closed
// and opened again, the verification and its pending list, the delivery file written, transmitted
// through the stand-in library and its receipt printed, the statement printed, a backup taken,
// the statement deleted and restored, and the delivery file imported into an empty program
// folder. One image of the main window per step in capturas/e2e_*.png.
#include "PasseioPrograma.h"

using namespace zezav;
using namespace zezav::teste;

namespace {

// One program run carries a single statement through nine numbered steps, and a second run in its
// own folder imports the file the first one delivered. Each step works on what the earlier ones
// stored, so an amount typed on one sheet is the source of totals checked much later, and moving a
// step changes the expected figures after it. The message box, the printer and the delivery path
// belong to the Passeio, and the steps read them to see what the user was told, printed or handed.
// An ASSERT inside a callback leaves only that callback, so values needed by the second run are
// copied to outer variables at the very end of the first.
TEST(PontaAPonta, UmMesDoComecoAoFim) {
    registrarCamadasDoPrograma();
    // pausaMs() gives access to a setting held outside any one dialog, so the zero is set before
    // the deletion in step 9 and stays in force after this test.
    FrmDemonstrativoConfirmaExclusao::pausaMs() = 0;
    // Declared at test scope and filled in before either Passeio exists, so the configuration
    // lasts through both program runs.
    ConfiguracaoZivuda zivuda;
    zivuda.ini("[Zivuda]\r\nPath=" + std::string(ZEZAV_PASTA_SUBSTITUTO) + "\r\nVersao=200901\r\n");
    Passeio p;
    // Position in the message box up to which messages have been read. Reading with desde moves it
    // forward: the read in step 2 finds one message, and the next read, with the same variable,
    // expects none. Each check therefore covers only what appeared since the previous one.
    std::size_t marca = 0;
    // The stored statement at the end of the month, and its place under the program's folder.
    std::string gravadoFinal;
    // Assigned together with gravadoFinal as the last work of the first run. If that run stops
    // early both stay empty, which the check before the import detects.
    fs::path relativo;

    p.executar([&](mdiVUZ& j, VUZ& vuz) {
        capturarJanela(j, "00_inicio");
        EXPECT_TRUE(p.caixa->desde(marca).empty());

        // ------------------------------------------------------------ 1. a new statement
        novoDemonstrativo(j, QString::fromLatin1(cCNPJ), [](FrmDemonstrativoNovo* f) {
            using C = ControleNovo;
            marcar(f->controle(C::optNaoCumulativoCumulativo));
            // The company sells products at differentiated rates; nothing else applies to it.
            auto* diferenciadas = qobject_cast<QCheckBox*>(f->controle(C::chkAliquotasDiferenciadasContribuinte));
            // This ASSERT leaves only the dialog callback. The walk itself goes on, and the check
            // for an open statement after the dialog is what can stop it.
            ASSERT_NE(diferenciadas, nullptr);
            // A disabled check box ignores clicks, so the state is checked before marking;
            // otherwise the failure would show up only in the check after it.
            ASSERT_TRUE(diferenciadas->isEnabled());
            marcar(diferenciadas);
            EXPECT_TRUE(diferenciadas->isChecked());
            capturar(*f, "e2e_01_novo_dialogo");
        });
        ASSERT_NE(vuz.DemonstrativoAberto(), nullptr);
        EXPECT_EQ(vuz.NumeroFichaAtiva(), "01");
        auto* f01 = ativo<frmFicha01>(j);
        ASSERT_NE(f01, nullptr);
        // Read from the open statement and not from the dialog, so it shows that the option marked
        // there was carried into the new statement.
        EXPECT_EQ(aberto().RegimeApuracao(), "2");
        capturarJanela(j, "01_novo");
        EXPECT_EQ(juntar(p.caixa->desde(marca)), "");

        // ------------------------------------------------------------ 2. identification
        EXPECT_FALSE(f01->chkIn_Retificador->isChecked());
        EXPECT_EQ(aberto().Tipo(), "0");
        ASSERT_TRUE(f01->optMetodDetCred[1]->isVisible());
        ativar(j);
        marcar(f01->optMetodDetCred[1]);
        // The option at index 1 is stored as "2": the array counts from 0, the stored code here is
        // one higher. The cast to a reference throws if sheet 01 holds another type of content.
        EXPECT_EQ(dynamic_cast<E_FichaDadosIniciais&>(*aberto().ConteudoFicha("01")).MetodoDeterminacaoCreditos(), "2");

        auto& f02 = abrir<FrmFicha02>(j, "02");
        preencherCadastro(f02, cNOME);
        capturarJanela(j, "02_cadastro");
        EXPECT_EQ(ss(j.rotuloPainel(Painel::NomeEmpresa)->text()), ss(cNOME));

        auto& f03 = abrir<FrmFicha03>(j, "03");
        preencherRepresentantes(f03);
        capturarJanela(j, "03_representante");
        {
            // Changing the representative's CPF is announced, nothing else.
            const auto msgs = p.caixa->desde(marca);
            ASSERT_EQ(msgs.size(), 1u) << juntar(msgs);
            EXPECT_NE(msgs[0].find("CPF do representante"), std::string::npos) << msgs[0];
            const auto& c = dynamic_cast<E_FichaDadosRepresResp&>(*aberto().ConteudoFicha("03"));
            // The contents hold the CPF as eleven bare digits, without the dots and dash that the
            // printed receipt shows.
            EXPECT_EQ(c.CPFRepresentante(), "11144477735");
            EXPECT_EQ(c.CPFResponsavel(), "52998224725");
            EXPECT_EQ(c.NomeRepresentante(), "Conceição Araújo");
        }

        // ------------------------------------------------------------ 3. products, amounts, summaries
        auto& f04 = abrir<FrmGenericoSelecaoProdutos>(j, "04A");
        // The two products registered here supply rows 1 and 2 of sheet 09A, where their rates are
        // checked.
        for (const char* codigo : {"090100101", "090200101"}) {
            clicar(f04.cmdIncluir);
            auto produto = F_Servicos().Produto()->obterProdutoPorCodigo(TabelaProduto::ADContribuinte, codigo);
            // The lookup supplies the group to choose in the form, and the predicate below
            // dereferences the result, so a code absent from the table has to stop the walk here.
            ASSERT_TRUE(produto);
            ASSERT_TRUE(escolherNaLista(f04.cboGrupo, [&](const QString& t) { return ss(t) == produto->Grupo(); }));
            // Items of the product list are matched by their beginning only: rfind with position 0
            // returns 0 just when the text starts with the formatted code, whatever description
            // follows it.
            const std::string inicio = S_Produto::formataCodigoProduto(codigo);
            ASSERT_TRUE(escolherNaLista(f04.cboProduto, [&](const QString& t) { return ss(t).rfind(inicio, 0) == 0; }));
            ASSERT_TRUE(f04.cmdOk->isEnabled());
            clicar(f04.cmdOk);
        }
        EXPECT_EQ(f04.gradeCadastrados->model()->rowCount(), 2);
        capturarJanela(j, "04_produtos");

        auto& f09 = abrir<FrmGenericoCalculoProduto>(j, "09A");
        // Arguments are line, column and typed text. Column 3 is the base of the contribution in
        // column 5: 10.000 at 5,08% gives 508,00 and 5.000 at 2,10% gives 105,00. Row 1 has a
        // different amount in column 2, so using that column by mistake would give 1.016,00.
        lancar(f09, 1, 2, QStringLiteral("20000"));
        lancar(f09, 1, 3, QStringLiteral("10000"));
        lancar(f09, 2, 2, QStringLiteral("5000"));
        lancar(f09, 2, 3, QStringLiteral("5000"));
        // Rates of the table: 5,08% and 2,10% of the bases.
        EXPECT_EQ(exibido(f09, 1, 5), QStringLiteral("508,00"));
        EXPECT_EQ(exibido(f09, 2, 5), QStringLiteral("105,00"));
        capturarJanela(j, "05_calculo_09A");

        auto& f06 = abrir<FrmGradeColunas>(j, "06A");
        lancar(f06, 1, 1, QStringLiteral("100000"));
        conferir(f06, {{14, "100.000,00"}, {15, "1.650,00"}, {24, "1.650,00"}});
        capturarJanela(j, "06_creditos_06A");
        auto& f16 = abrir<FrmGradeColunas>(j, "16A");
        conferir(f16, {{1, "100.000,00"}, {15, "7.600,00"}});

        auto& f07 = abrir<FrmGradeColunas>(j, "07B");
        lancar(f07, 1, 1, QStringLiteral("500000"));
        lancar(f07, 1, 2, QStringLiteral("500000"));
        lancar(f07, 12, 1, QStringLiteral("25000"));
        EXPECT_EQ(exibido(f07, 1, 3), QStringLiteral("8.250,00"));
        EXPECT_EQ(exibido(f07, 3, 3), QStringLiteral("8.250,00"));
        capturarJanela(j, "07_receitas_07B");
        EXPECT_EQ(juntar(p.caixa->desde(marca)), "");

        // ------------------------------------------------------------ 4. a credit and a retained amount
        auto& f13 = abrir<FrmLista>(j, "13A");
        clicarBotao(f13, "Incluir");
        escolherItem(f13, "Origem", [](const QString& t) { return t == QStringLiteral("Aquisição no Mercado Interno"); });
        escolherItem(f13, "Tipo",
                     [](const QString& t) { return t == QStringLiteral("Vinculado à Receita Tributada no Mercado Interno"); });
        escolherItem(f13, "Ano", [](const QString& t) { return t == QStringLiteral("2009"); });
        escolherItem(f13, "Mes", [](const QString& t) { return t == QStringLiteral("Junho"); });
        // The month's credit comes from sheet 06A.
        EXPECT_EQ(qobject_cast<CampoDecimal*>(f13.controle("CreditoApuradoMes"))->text(), QStringLiteral("1.650,00"));
        digitarValor(f13, "CreditoDescontado", QStringLiteral("1000"));
        capturarJanela(j, "09_credito_13A");
        clicarBotao(f13, "OK");
        EXPECT_EQ(f13.grade()->model()->rowCount(), 1);

        auto& f30 = abrir<FrmLista>(j, "30");
        clicarBotao(f30, "Incluir");
        digitarMascara(f30, "CNPJ", QStringLiteral("11444777000161"));
        // The item is recognised by its leading code alone; the description after it is not
        // compared.
        escolherItem(f30, "Receita", [](const QString& t) { return t.startsWith(QStringLiteral("5952")); });
        digitarValor(f30, "BaseCalculo", QStringLiteral("10000"));
        digitarValor(f30, "PisPasepRetido", QStringLiteral("65"));
        digitarValor(f30, "CofinsRetida", QStringLiteral("300"));
        clicarBotao(f30, "OK");
        EXPECT_EQ(f30.grade()->model()->rowCount(), 1);
        capturarJanela(j, "09_retido_30");

        auto& f14 = abrir<FrmGradeColunas>(j, "14");
        // Credit available less credit used: 1.650,00 - 1.000,00 = 650,00. The 1.000,00 is what
        // was typed in the 13A form, so that form has to be confirmed first.
        conferir(f14, {{106, "1.650,00"}, {111, "1.650,00"}, {112, "1.000,00"}, {114, "650,00"}});
        capturarJanela(j, "09_controle_14");

        // The summaries: the month's contribution, the products', the credit discounted, and the
        // retained amounts typed on their line.
        auto& f15 = abrir<FrmGradeColunas>(j, "15B");
        lancar(f15, 20, 1, QStringLiteral("65"));
        // The chain is 8.250,00 from 07B plus 613,00 from the products (508,00 + 105,00) =
        // 8.863,00; less the 1.000,00 credit = 7.863,00; less 65,00 retained = 7.798,00.
        conferir(f15, {{1, "8.250,00"}, {2, "613,00"}, {8, "8.863,00"}, {9, "1.000,00"}, {17, "7.863,00"},
                       {20, "65,00"}, {29, "7.798,00"}});
        capturarJanela(j, "08_resumo_15B");
        auto& f25 = abrir<FrmGradeColunas>(j, "25B");
        lancar(f25, 20, 1, QStringLiteral("300"));
        conferir(f25, {{1, "38.000,00"}, {2, "2.839,00"}, {8, "40.839,00"}, {9, "0,00"}, {20, "300,00"}, {29, "40.539,00"}});
        capturarJanela(j, "08_resumo_25B");
        EXPECT_EQ(juntar(p.caixa->desde(marca)), "");

        // ------------------------------------------------------------ 5. closed and opened again
        const std::string arquivo = aberto().nomeArquivo();
        atalho(j, Qt::Key_F);
        EXPECT_EQ(vuz.DemonstrativoAberto(), nullptr);
        capturarJanela(j, "10_fechado");
        const std::string gravado = lerBytes(arquivo);
        abrirOUnico(j, true);
        ASSERT_NE(vuz.DemonstrativoAberto(), nullptr);
        {
            // Forms are fetched anew after reopening, because the earlier references belong to
            // windows of the closed statement. The block also keeps these from being used after
            // the next closing.
            auto& r02 = abrir<FrmFicha02>(j, "02");
            EXPECT_EQ(r02.campo("txtNome")->text(), cNOME);
            EXPECT_EQ(r02.tdbmNaturezaJuridica->valor(), "2062");
            auto& r03 = abrir<FrmFicha03>(j, "03");
            EXPECT_EQ(r03.tdbmCPF[0]->valor(), "11144477735");
            auto& r09 = abrir<FrmGenericoCalculoProduto>(j, "09A");
            EXPECT_EQ(exibido(r09, 1, 2), QStringLiteral("20.000,00"));
            EXPECT_EQ(exibido(r09, 2, 3), QStringLiteral("5.000,00"));
            auto& r06 = abrir<FrmGradeColunas>(j, "06A");
            EXPECT_EQ(exibido(r06, 1, 1), QStringLiteral("100.000,00"));
            EXPECT_EQ(exibido(r06, 24, 1), QStringLiteral("1.650,00"));
            auto* lista = dynamic_cast<E_FichaCredito*>(aberto().ConteudoFicha("13A"));
            ASSERT_NE(lista, nullptr);
            ASSERT_EQ(lista->CreditosSelecionados()->Count(), 1);
            // Items count from 1, and stored amounts have a decimal comma but no thousands
            // separator: "1000,00" here, where a grid shows "1.000,00".
            EXPECT_EQ(lista->CreditosSelecionados()->Item(1)->CreditoDescontado(), "1000,00");
            auto* retidos = dynamic_cast<E_FichaRetido*>(aberto().ConteudoFicha("30"));
            ASSERT_NE(retidos, nullptr);
            ASSERT_EQ(retidos->RetidosSelecionados()->Count(), 1);
            EXPECT_EQ(retidos->RetidosSelecionados()->Item(1)->CofinsRetida(), "300,00");
            auto& r15 = abrir<FrmGradeColunas>(j, "15B");
            EXPECT_EQ(exibido(r15, 29, 1), QStringLiteral("7.798,00"));
            auto& r25 = abrir<FrmGradeColunas>(j, "25B");
            EXPECT_EQ(exibido(r25, 29, 1), QStringLiteral("40.539,00"));
            capturarJanela(j, "11_reaberto");
        }
        atalho(j, Qt::Key_F);
        // The sheets were opened and recalculated but nothing was typed, so every byte must match
        // the file saved at the first closing.
        EXPECT_EQ(lerBytes(arquivo), gravado) << "abrir e fechar mudou o arquivo armazenado";
        abrirOUnico(j);
        ASSERT_NE(vuz.DemonstrativoAberto(), nullptr);
        EXPECT_EQ(juntar(p.caixa->desde(marca)), "");

        // ------------------------------------------------------------ 6. verification
        verificarSoAvisosDoRegimeCumulativo(j, "e2e_12_pendencias");
        EXPECT_EQ(juntar(p.caixa->desde(marca)), "");
        capturarJanela(j, "13_verificado");

        // ------------------------------------------------------------ 7. delivery, transmission, receipt
        entregar(p, j);
        ASSERT_FALSE(p.entrega.empty());
        const std::string nomeEntrega = "11222333000181-VERIRUZ-1-062009-ORIGI.DEC";
        EXPECT_EQ(fs::path(p.entrega).filename().string(), nomeEntrega);
        {
            const auto msgs = p.caixa->desde(marca);
            // The count comes before the indexing, so a missing message stops the walk instead of
            // reading past the end. The order matters too: success first, then the message naming
            // the file.
            ASSERT_EQ(msgs.size(), 2u) << juntar(msgs);
            EXPECT_EQ(msgs[0], "O demonstrativo foi gravado com sucesso e está pronto para ser transmitido à ZIZ.");
            EXPECT_NE(msgs[1].find(nomeEntrega), std::string::npos) << msgs[1];
        }
        capturarJanela(j, "14_gravado");
        std::string transmissao;
        transmitir(j, transmissao);
        EXPECT_EQ(transmissao.rfind("Declaração recebida.", 0), 0u) << transmissao;
        // The extension is replaced on a temporary path, so p.entrega still names the .DEC file
        // that the second run imports.
        EXPECT_TRUE(fs::exists(fs::path(p.entrega).replace_extension(".REC"))) << p.entrega;
        // Baseline for two checks, one more document after the receipt and two more after the
        // statement. Anything else printed in between would break the second.
        const auto documentosAntes = p.impressora->documentos().size();
        imprimirRecibo(j);
        ASSERT_EQ(p.impressora->documentos().size(), documentosAntes + 1);
        {
            const auto& recibo = p.impressora->documentos().back();
            // The receipt read back: the company and the amounts to pay of the summaries.
            EXPECT_TRUE(impresso(recibo, "CNPJ: 11.222.333/0001-81"));
            EXPECT_TRUE(impresso(recibo, "Nome Empresarial: COMERCIO DE ALIMENTOS SAO JOAO LTDA"));
            EXPECT_TRUE(impresso(recibo, "7.798,00"));
            EXPECT_TRUE(impresso(recibo, "40.539,00"));
            // This is the CPF of the responsible person, stored on sheet 03 as 52998224725, and
            // not the representative's.
            EXPECT_TRUE(impresso(recibo, "CPF: 529.982.247-25"));
        }
        capturarJanela(j, "15_transmitido");
        EXPECT_EQ(juntar(p.caixa->desde(marca)), "");

        // ------------------------------------------------------------ 8. the statement printed
        imprimirDemonstrativo(j);
        ASSERT_EQ(p.impressora->documentos().size(), documentosAntes + 2);
        {
            // What the user reads on paper: the name, the typed amounts and the summaries' results.
            const auto& doc = p.impressora->documentos().back();
            EXPECT_GT(doc.paginas.size(), 10u);
            // The name may be printed as typed or in capitals; either form is accepted.
            EXPECT_TRUE(impresso(doc, ss(cNOME)) || impresso(doc, ss(cNOME.toUpper())));
            for (const char* v : {"100.000,00", "1.650,00", "8.250,00", "8.863,00", "7.798,00", "40.539,00", "650,00"})
                EXPECT_TRUE(impresso(doc, v)) << v;
        }
        capturarJanela(j, "16_impresso");
        EXPECT_EQ(juntar(p.caixa->desde(marca)), "");

        // ------------------------------------------------------------ 9. backup, deletion, restore
        const fs::path copias = p.programa.pasta() / "copias";
        fs::create_directories(copias);
        // Read afresh instead of reusing the bytes from step 5, so the comparison holds whether or
        // not steps 6 to 8 wrote to the file.
        const std::string antesDaCopia = lerBytes(arquivo);
        copiarSeguranca(j, copias);
        excluir(j);
        EXPECT_FALSE(fs::exists(arquivo));
        EXPECT_EQ(vuz.DemonstrativoAberto(), nullptr);
        capturarJanela(j, "17_excluido");
        escolherNaPasta<FrmDemonstrativoRestaurarCopiaSeguranca>(j, "mnuUtilRestaurarCopiaSeguranca", copias,
                                                                 "e2e_18_restaurar");
        // Has to hold before the bytes are read, so a restore that produced nothing is reported as
        // a missing file and not as a difference in content.
        ASSERT_TRUE(fs::exists(arquivo));
        EXPECT_EQ(lerBytes(arquivo), antesDaCopia) << "o demonstrativo restaurado difere do copiado";
        // Joining both lists checks number, order and text at once. Since the last read was before
        // the backup, this also shows that the deletion left no message of its own.
        EXPECT_EQ(juntar(p.caixa->desde(marca)), juntar({"A cópia de segurança do demonstrativo foi gravada com sucesso.",
                                                         "A cópia de segurança foi restaurada com sucesso."}));
        gravadoFinal = antesDaCopia;
        relativo = fs::relative(arquivo, p.programa.pasta());
        capturarJanela(j, "18_restaurado");
    });

    // ---------------------------------------------------------------- 9. import into another program folder
    ASSERT_FALSE(gravadoFinal.empty());
    // The first Passeio is still alive here, so the folder holding the delivery file can be opened
    // by the second program.
    const std::string entrega = p.entrega;
    Passeio outro;
    // A mark counts messages of one box, so the second program's box needs its own, starting from
    // zero.
    std::size_t marcaOutro = 0;
    outro.executar([&](mdiVUZ& j, VUZ&) {
        // The question after the import ("import another file?") is answered No.
        outro.caixa->responder = [](const std::string&, int) { return Botao::cNAO; };
        // The answer above must be in place before this call, because the question appears while
        // the import is running.
        escolherNaPasta<FrmAtualizarOrigem>(j, "mnuUtilImportarDemonstrativo", fs::path(entrega).parent_path(),
                                            "e2e_19_importar");
        EXPECT_EQ(juntar(outro.caixa->desde(marcaOutro)),
                  juntar({"O demonstrativo foi importado com sucesso.\r\nDeseja importar outro arquivo?"}));
        capturarJanela(j, "19_importado");
        // The imported statement is the one delivered, record by record: the delivery file holds
        // its texts in upper case without accents.
        const fs::path importado = outro.programa.pasta() / relativo;
        ASSERT_TRUE(fs::exists(importado)) << importado;
        const auto registros = linhasDoArquivo(lerBytes(importado.string()));
        const auto originais = linhasDoArquivo(gravadoFinal);
        // Equal counts let the loop index both lists with one counter. Writing the limit as i + 1
        // < size avoids subtracting from an unsigned zero when the list is empty. Only the
        // original is stripped of accents, so a name such as Conceição must already lack them in
        // the imported record.
        ASSERT_EQ(registros.size(), originais.size());
        // The header and the closing check value are the file's own.
        for (std::size_t i = 1; i + 1 < registros.size(); ++i)
            EXPECT_EQ(registros[i], paraWindows1252(S_Zivuda::TiraAcentos(deWindows1252(originais[i])))) << i;
    });
}

}  // namespace
