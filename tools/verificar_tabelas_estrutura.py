#!/usr/bin/env python3
"""Checks the structural tables (Fichas, Linhas, Perfis, PerfisFichas) against the
program's own rules: sheet numbers, folders, line numbers the line rules address,
profiles for every classification the new-statement dialog offers, and the sheets
each classification admits.

Usage: python3 tools/verificar_tabelas_estrutura.py [tables folder]
Prints every problem found and exits with 1 when there is any.
"""

import re
import sys
import xml.dom.minidom
from pathlib import Path

DECLARACAO = '<?xml version="1.0" encoding="iso-8859-1" ?>'

PASTAS = ("CADASTRO", "PIS/PASEP", "COFINS", "INFORMAÇÕES")

# Catalogue order and folder of every sheet.
FICHAS = (
    [("01", 0), ("02", 0), ("03", 0), ("04A", 0), ("04B", 0), ("05A", 0), ("05B", 0)]
    + [(n, 1) for n in ("06A", "06B", "07A", "07B", "08A", "08B", "08C", "09A", "09B", "10A",
                        "10B", "11", "12", "13A", "13B", "14", "15A", "15B")]
    + [(n, 2) for n in ("16A", "16B", "17A", "17B", "18A", "18B", "18C", "19A", "19B", "20A",
                        "20B", "21", "22", "23A", "23B", "24", "25A", "25B")]
    + [(n, 3) for n in ("26A", "26B", "27A", "27B", "28A", "28B", "29A", "29B", "30")]
)
ORDEM = {n: i for i, (n, _) in enumerate(FICHAS)}

PRODUTO_CALCULO = {"09A", "09B", "10A", "10B", "19A", "19B", "20A", "20B"}
LISTAS_CREDITO = {"11", "12", "13A", "13B", "21", "22", "23A", "23B",
                  "26A", "26B", "27A", "27B", "28A", "28B", "29A", "29B"}


def faixa(a, b):
    return set(range(a, b + 1))


BLOCOS = [100 * b + k for b in range(1, 9) for k in range(1, 15)]

# Line numbers that the line rules and the records address, and value columns.
LINHAS_COLUNAS = {
    "06A": (faixa(1, 33), 3), "16A": (faixa(1, 33), 3),
    "06B": (faixa(1, 18), 3), "16B": (faixa(1, 18), 3),
    "07A": (faixa(1, 12), 3), "17A": (faixa(1, 11), 3),
    "07B": (faixa(1, 16), 3), "17B": (faixa(1, 15), 3),
    "08A": (faixa(1, 13), 3), "18A": (faixa(1, 12), 3),
    "08B": (faixa(1, 28), 1), "18B": (faixa(1, 26), 1),
    "08C": (faixa(1, 17), 1), "18C": (faixa(1, 17), 1),
    "14": (set(BLOCOS), 1), "24": (set(BLOCOS), 1),
    "15A": (faixa(1, 24), 1), "25A": (faixa(1, 23), 1),
    "15B": (faixa(1, 32), 2), "25B": (faixa(1, 31), 2),
}
MAX_LINHAS_REGISTRO = 35


def colunas_esperadas(numero):
    if numero in LINHAS_COLUNAS:
        return lambda c: c == LINHAS_COLUNAS[numero][1]
    if numero in PRODUTO_CALCULO:
        return lambda c: c == 4
    if numero in LISTAS_CREDITO:
        return lambda c: c >= 9
    if numero == "30":
        return lambda c: c >= 3
    return lambda c: c == 0


problemas = []


def erro(msg):
    problemas.append(msg)


def ler(pasta, nome):
    caminho = pasta / nome
    try:
        dados = caminho.read_bytes()
        texto = dados.decode("utf-8")
    except (OSError, UnicodeDecodeError) as e:
        erro(f"{nome}: não pôde ser lido como UTF-8 ({e})")
        return None
    if not texto.startswith(DECLARACAO):
        erro(f"{nome}: a declaração deve ser {DECLARACAO}")
    try:
        texto.encode("cp1252")
    except UnicodeEncodeError as e:
        erro(f"{nome}: caractere fora do Windows-1252 ({texto[e.start:e.end]!r})")
    try:
        doc = xml.dom.minidom.parseString(
            texto.replace('encoding="iso-8859-1"', 'encoding="utf-8"', 1).encode("utf-8"))
    except Exception as e:  # expat reports any malformation
        erro(f"{nome}: XML mal formado ({e})")
        return None
    raiz = doc.documentElement
    for no in raiz.childNodes:
        if no.nodeType == no.ELEMENT_NODE:
            continue
        if no.nodeType == no.TEXT_NODE and not no.data.strip():
            continue
        erro(f"{nome}: a raiz tem um filho que não é elemento ({no.nodeName})")
    return [no for no in raiz.childNodes if no.nodeType == no.ELEMENT_NODE]


def texto_filho(el, nome):
    filhos = [f for f in el.childNodes if f.nodeType == f.ELEMENT_NODE and f.localName == nome]
    if not filhos:
        return None
    return "".join(t.data for t in filhos[-1].childNodes if t.nodeType == t.TEXT_NODE).strip()


def inteiro16(txt):
    try:
        v = int(txt)
    except (TypeError, ValueError):
        return None
    return v if -32768 <= v <= 32767 else None


def verificar_fichas(linhas):
    catalogo = {}
    numeros = []
    for el in linhas or []:
        n = el.getAttribute("Numero")
        numeros.append(n)
        pasta = texto_filho(el, "PASTA")
        col = inteiro16(texto_filho(el, "COLUNAS"))
        tela = texto_filho(el, "TELA") or ""
        impr = texto_filho(el, "IMPRESSORA") or ""
        tree = texto_filho(el, "TREEVIEW") or ""
        if n in catalogo:
            erro(f"Fichas: ficha {n} repetida")
        catalogo[n] = {"pasta": pasta, "colunas": col, "tela": tela, "impressora": impr}
        if n not in ORDEM:
            erro(f"Fichas: número de ficha desconhecido {n!r}")
            continue
        if pasta != PASTAS[dict(FICHAS)[n]]:
            erro(f"Fichas: ficha {n} na pasta {pasta!r}, esperada {PASTAS[dict(FICHAS)[n]]!r}")
        if col is None or not colunas_esperadas(n)(col):
            erro(f"Fichas: ficha {n} com COLUNAS {texto_filho(el, 'COLUNAS')!r} inadequado")
        for rotulo, t in (("TREEVIEW", tree), ("TELA", tela), ("IMPRESSORA", impr)):
            if not t:
                erro(f"Fichas: ficha {n} sem {rotulo}")
        # The print header prints the first 11 characters apart: they must be the label.
        rotulo = ("Ficha " + n + " – ")[:11]
        if not impr.startswith(rotulo):
            erro(f"Fichas: título de impressão da ficha {n} não começa por {rotulo!r}")
        if '"' in tela + impr + tree:
            erro(f"Fichas: ficha {n} com aspas no título")
    if numeros != [n for n, _ in FICHAS]:
        erro("Fichas: as fichas não são as 52 esperadas na ordem do catálogo")
    return catalogo


def verificar_linhas(linhas, catalogo):
    grupos = {}
    atual = None
    for el in linhas or []:
        f = el.getAttribute("Ficha")
        seq = inteiro16(el.getAttribute("Sequencial"))
        item = inteiro16(texto_filho(el, "ITEM"))
        tela = texto_filho(el, "TELA") or ""
        impr = texto_filho(el, "IMPRESSORA") or ""
        if f != atual:
            if f in grupos:
                erro(f"Linhas: as linhas da ficha {f} não estão contíguas")
            grupos.setdefault(f, [])
            atual = f
        if seq is None or item is None:
            erro(f"Linhas: linha da ficha {f} com Sequencial ou ITEM inválido")
            continue
        grupos[f].append((seq, item, tela, impr))
    for f, ls in grupos.items():
        if f not in catalogo:
            erro(f"Linhas: ficha {f} não existe em Fichas")
        if f not in LINHAS_COLUNAS:
            erro(f"Linhas: a ficha {f} não é de linhas e colunas e não deve ter linhas")
            continue
        seqs = [s for s, _, _, _ in ls]
        if seqs != list(range(1, len(ls) + 1)):
            erro(f"Linhas: ficha {f} com Sequencial fora da ordem 1..{len(ls)}")
        itens = [i for _, i, _, _ in ls if i != 0]
        if f in ("14", "24"):
            if [i for _, i, _, _ in ls] != BLOCOS:
                erro(f"Linhas: ficha {f} deve ter exatamente as linhas 101-114 ... 801-814, em ordem")
        elif max(itens, default=0) > MAX_LINHAS_REGISTRO:
            erro(f"Linhas: ficha {f} passa de {MAX_LINHAS_REGISTRO} linhas")
        if set(itens) != LINHAS_COLUNAS[f][0] or len(itens) != len(set(itens)):
            falta = sorted(LINHAS_COLUNAS[f][0] - set(itens))
            sobra = sorted(set(itens) - LINHAS_COLUNAS[f][0])
            erro(f"Linhas: ficha {f} com numeração errada (faltam {falta}, sobram {sobra})")
        if itens != sorted(itens):
            erro(f"Linhas: ficha {f} com linhas fora da ordem de exibição")
        for _, item, tela, impr in ls:
            if not tela or not impr:
                erro(f"Linhas: ficha {f} linha {item} sem texto")
            if '"' in tela + impr:
                erro(f"Linhas: ficha {f} linha {item} com aspas")
            codigo = "%02d" % (item % 100 if f in ("14", "24") else item)
            if item and not (impr.startswith(codigo) and len(impr) > 3):
                erro(f"Linhas: texto de impressão da ficha {f} linha {item} deve começar por {codigo}")
            if item == 0 and re.match(r"\s*\d\d", impr):
                erro(f"Linhas: título da ficha {f} não pode começar por dois dígitos")
    for f in LINHAS_COLUNAS:
        if f not in grupos:
            erro(f"Linhas: ficha {f} sem linhas")


# --- Classifications offered by the new-statement dialog -------------------------------
ISENTAS_LISTADAS = {4, 5, 6, 9, 10, 11, 12}
ENTIDADES_IMUNE = {1, 2, 3, 4}
ENTIDADES_ISENTA = {4, 5, 6, 7, 8, 9, 10, 11, 12, 13}


def classificacoes_oferecidas():
    """(qualification, entity, regime, import option, rate boxes open) as the dialog records them."""
    chaves = []
    for r in (1, 2):
        for imp in (1, 2):
            chaves.append((1, 0, r, imp, True))
    chaves.append((1, 0, 3, 0, True))
    for q in (2, 3, 4):
        chaves.append((q, 0, 0, 0, False))
    for e in sorted(ENTIDADES_IMUNE):
        chaves.append((5, e, 0, 0, True))
    for e in sorted(ENTIDADES_ISENTA):
        if e in (7, 8, 13):
            chaves.append((6, e, 0, 0, False))
        else:
            for r in (1, 2):
                for imp in (1, 2):
                    chaves.append((6, e, r, imp, True))
            chaves.append((6, e, 3, 0, True))
    return chaves


def admitida(ficha, q, e, r, imp):
    """Whether the program admits the sheet for the classification (option flags assumed ticked)."""
    geral = q == 1
    isenta_listada = q == 6 and e in ISENTAS_LISTADAS
    nc = r in (1, 2)
    cofins_q = q not in (2, 3, 4, 5) and not (q == 6 and e in (7, 8, 13))
    pis_ok = q != 5 and not (q == 6 and e not in (7, 8, 13))
    regras = {
        "06A": nc and geral, "06B": imp == 1 and nc and geral,
        "07A": r == 1 and geral, "07B": r == 2 and geral,
        "08A": not (q in (3, 4, 5, 6) or (geral and nc)),
        "08B": q in (3, 4) or (q == 6 and e in (7, 13)), "08C": q == 6 and e == 8,
        "09A": geral, "10A": geral,
        "11": pis_ok, "12": pis_ok,
        "13A": nc and geral, "13B": nc and geral, "14": nc and geral,
        "15A": not (q == 6 and e not in (7, 8, 13) and r != 3) and not (geral and nc),
        "15B": nc and (geral or isenta_listada),
        "16A": nc and cofins_q, "16B": imp == 1 and nc and cofins_q,
        "17A": r == 1 and cofins_q, "17B": r == 2 and cofins_q,
        "18A": not nc and q not in (3, 4) and not (q == 6 and e in (7, 8, 13)),
        "18B": q in (3, 4) or (q == 6 and e in (7, 13)), "18C": q == 6 and e == 8,
        "23A": nc and cofins_q, "23B": nc and cofins_q, "24": nc and cofins_q,
        "25A": not (q == 6 and e not in (7, 8, 13) and r != 3) and not (geral and nc),
        "25B": nc and (geral or isenta_listada),
        "26A": pis_ok, "27A": pis_ok,
    }
    return regras.get(ficha, True)


# Sheets whose line rules only cover some classifications.
COBERTURA = {
    "06A": lambda q, e: q == 1, "06B": lambda q, e: q == 1, "07A": lambda q, e: q == 1,
    "07B": lambda q, e: q == 1, "14": lambda q, e: q == 1,
    "15B": lambda q, e: q == 1 or (q == 6 and e in ISENTAS_LISTADAS),
    "16A": lambda q, e: q == 1 or (q == 6 and e in ISENTAS_LISTADAS),
    "16B": lambda q, e: q == 1 or (q == 6 and e in ISENTAS_LISTADAS),
    "17A": lambda q, e: q == 1 or (q == 6 and e in ISENTAS_LISTADAS),
    "17B": lambda q, e: q == 1 or (q == 6 and e in ISENTAS_LISTADAS),
    "24": lambda q, e: q == 1 or (q == 6 and e in ISENTAS_LISTADAS),
    "25B": lambda q, e: q == 1 or (q == 6 and e in ISENTAS_LISTADAS),
    "18A": lambda q, e: q in (1, 2, 5) or (q == 6 and e in ISENTAS_LISTADAS),
    "08B": lambda q, e: q in (3, 4) or (q == 6 and e in (7, 13)),
    "18B": lambda q, e: q in (3, 4) or (q == 6 and e in (7, 13)),
    "08C": lambda q, e: q == 6 and e == 8, "18C": lambda q, e: q == 6 and e == 8,
}

REQUISITO_FIXO = {"04A": 1, "09A": 1, "19A": 1, "04B": 2, "09B": 2, "19B": 2,
                  "05A": 3, "10A": 3, "20A": 3, "05B": 4, "10B": 4, "20B": 4,
                  "11": 5, "21": 5, "12": 6, "22": 6, "26A": 7, "28A": 7,
                  "27A": 8, "29A": 8, "13B": 9, "23B": 9}
CALCULO_DO_CADASTRO = {"04A": ("09A", "19A"), "04B": ("09B", "19B"),
                       "05A": ("10A", "20A"), "05B": ("10B", "20B")}


def vigencia_valida(v):
    if v == "":
        return True
    return re.fullmatch(r"([<>=]\d{6})+", v) is not None


def vigente(v, anomes):
    ok = True
    for i in range(len(v) // 7):
        op, val = v[7 * i], int(v[7 * i + 1:7 * i + 7])
        ok = ok and ((op == ">" and anomes > val) or (op == "<" and anomes < val) or
                     (op == "=" and anomes == val))
    return ok


def verificar_perfis(perfis, perfis_fichas, catalogo):
    fichas_de = {}
    for el in perfis_fichas or []:
        num = el.getAttribute("Numero")
        if num in fichas_de:
            erro(f"PerfisFichas: perfil {num} repetido (só o primeiro é lido)")
            continue
        entradas = []
        for f in el.childNodes:
            if f.nodeType != f.ELEMENT_NODE:
                continue
            for atr in ("Numero", "Requisito", "AnoMesVigencia"):
                if not f.hasAttribute(atr):
                    erro(f"PerfisFichas: perfil {num} com entrada sem {atr}")
            n, req, vig = f.getAttribute("Numero"), f.getAttribute("Requisito"), f.getAttribute("AnoMesVigencia")
            if n not in catalogo:
                erro(f"PerfisFichas: perfil {num} usa a ficha {n}, que não existe em Fichas")
            if not re.fullmatch(r"[0-9]", req):
                erro(f"PerfisFichas: perfil {num} ficha {n} com Requisito {req!r}")
                continue
            if not vigencia_valida(vig):
                erro(f"PerfisFichas: perfil {num} ficha {n} com AnoMesVigencia {vig!r}")
            if any(n == m for m, _, _ in entradas):
                erro(f"PerfisFichas: perfil {num} repete a ficha {n}")
            entradas.append((n, int(req), vig))
        ordem = [ORDEM.get(n, -1) for n, _, _ in entradas]
        if ordem != sorted(ordem):
            erro(f"PerfisFichas: perfil {num} fora da ordem do catálogo")
        for n, req, vig in entradas:
            if REQUISITO_FIXO.get(n, 0) != req:
                erro(f"PerfisFichas: perfil {num} ficha {n} com Requisito {req}, esperado {REQUISITO_FIXO.get(n, 0)}")
            if n in CALCULO_DO_CADASTRO and not any(m in CALCULO_DO_CADASTRO[n] for m, _, _ in entradas):
                erro(f"PerfisFichas: perfil {num} tem a ficha {n} sem as fichas de cálculo dos produtos")
        fichas_de[num] = entradas

    linhas_perfil = []
    for el in perfis or []:
        valores = []
        for atr in ("TipoContribuinte", "TipoEntidade", "Regime", "RegimeApuracaoCreditosImportacao"):
            v = inteiro16(el.getAttribute(atr)) if el.hasAttribute(atr) else None
            if v is None:
                erro(f"Perfis: perfil {el.getAttribute('Numero')} com {atr} ausente ou não numérico")
            valores.append(v)
        if None in valores:
            continue
        num = el.getAttribute("Numero")
        if num not in fichas_de:
            erro(f"Perfis: perfil {num} sem elemento em PerfisFichas")
        linhas_perfil.append((tuple(valores), num))

    chaves_vistas = {}
    for chave, num in linhas_perfil:
        texto = "".join(str(v) for v in chave)
        if texto in chaves_vistas:
            erro(f"Perfis: a chave {chave} do perfil {num} repete a do perfil {chaves_vistas[texto]}")
        chaves_vistas.setdefault(texto, num)

    oferecidas = classificacoes_oferecidas()
    for (q, e, r, imp, aliquotas) in oferecidas:
        texto = "%d%d%d%d" % (q, e, r, imp)
        num = chaves_vistas.get(texto)
        if num is None:
            erro(f"Perfis: nenhum perfil para a classificação oferecida {(q, e, r, imp)}")
            continue
        presentes = {n for n, req, vig in fichas_de.get(num, [])
                     if (req == 0 or aliquotas or req > 4) and vigente(vig, 201001)}
        for n, req, vig in fichas_de.get(num, []):
            if not admitida(n, q, e, r, imp):
                erro(f"Perfil {num} {(q, e, r, imp)}: a ficha {n} não é admitida para a classificação")
            if n in COBERTURA and not COBERTURA[n](q, e):
                erro(f"Perfil {num} {(q, e, r, imp)}: as regras de linhas da ficha {n} não cobrem a classificação")
        for n, _ in FICHAS:
            if n in ("26B", "27B", "28B", "29B"):
                continue  # balances at 31 December: only January 2006
            if n in REQUISITO_FIXO and REQUISITO_FIXO[n] <= 4 and not aliquotas:
                continue
            if admitida(n, q, e, r, imp) and n not in presentes and n not in PRODUTO_CALCULO | {"04A", "04B", "05A", "05B"}:
                erro(f"Perfil {num} {(q, e, r, imp)}: falta a ficha {n}, admitida para a classificação")
        for par in (("15A", "15B"), ("25A", "25B")):
            if len(presentes & set(par)) != 1:
                erro(f"Perfil {num} {(q, e, r, imp)}: deve ter exatamente um resumo entre {par}")
    oferecidas_txt = {"%d%d%d%d" % c[:4] for c in oferecidas}
    for texto, num in chaves_vistas.items():
        if texto not in oferecidas_txt:
            erro(f"Perfis: o perfil {num} tem uma chave ({texto}) que o programa não oferece")


def main():
    pasta = Path(sys.argv[1]) if len(sys.argv) > 1 else Path(__file__).resolve().parent.parent / "tables"
    catalogo = verificar_fichas(ler(pasta, "Fichas.xml"))
    verificar_linhas(ler(pasta, "Linhas.xml"), catalogo)
    verificar_perfis(ler(pasta, "Perfis.xml"), ler(pasta, "PerfisFichas.xml"), catalogo)
    for p in problemas:
        print(p)
    print("tabelas de estrutura: %s" % ("%d problema(s)" % len(problemas) if problemas else "ok"))
    return 1 if problemas else 0


if __name__ == "__main__":
    sys.exit(main())
