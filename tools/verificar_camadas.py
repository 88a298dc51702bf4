#!/usr/bin/env python3
"""Checks that no include of the program's sources runs up the layer order.

The order is the list ZEZAV_PASTAS of the top CMakeLists.txt: a folder includes only itself
and the folders listed before it. On top of them src/app, the program's composition, alone may
include everything, and nobody includes it. Inside each folder the desktop code lives in ui/
subfolders: a ui/ file may include the logic and the ui/ files of its own and lower layers; a
logic file never includes a ui/ file nor a Qt header.

Usage: python3 tools/verificar_camadas.py [source root]
Prints every include out of order and exits with 1 when there is any.
"""

import re
import sys
from pathlib import Path

APLICACAO = "app"
EXTENSOES = {".h", ".hpp", ".cpp", ".cc"}

INCLUSAO = re.compile(r'^\s*#\s*include\s*([<"])([^">]+)[">]')
# Qt's headers: <QWidget>, <QtCore/QString>, <qglobal.h>...
QT = re.compile(r"^(Q[A-Z]\w*|Qt\w*/.*|q\w+\.h)$")


def ler_pastas(raiz):
    """The layer folders, in order, from the set(ZEZAV_PASTAS ...) of the top CMakeLists.txt."""
    texto = (raiz / "CMakeLists.txt").read_text(encoding="utf-8")
    achado = re.search(r"set\(\s*ZEZAV_PASTAS\s+([^)]*)\)", texto)
    if not achado:
        raise ValueError("CMakeLists.txt sem set(ZEZAV_PASTAS ...)")
    semComentarios = re.sub(r"#[^\n]*", "", achado.group(1))
    return semComentarios.split()


def situar(caminho, pastas):
    """(layer index, in a ui/ folder) of a path relative to src/; None outside every layer."""
    if caminho == APLICACAO or caminho.startswith(APLICACAO + "/"):
        return len(pastas), "ui" in caminho.split("/")[1:-1]
    melhor = None
    for indice, pasta in enumerate(pastas):
        if caminho.startswith(pasta + "/") and (melhor is None or len(pasta) > len(pastas[melhor])):
            melhor = indice
    if melhor is None:
        return None
    resto = caminho[len(pastas[melhor]) + 1:].split("/")[:-1]
    return melhor, "ui" in resto


def verificar(raiz):
    """Every violation as (file, line number, include, reason)."""
    raiz = Path(raiz)
    pastas = ler_pastas(raiz)
    nomes = pastas + [APLICACAO]
    fontes = raiz / "src"
    problemas = []
    for arquivo in sorted(fontes.rglob("*")):
        if arquivo.suffix not in EXTENSOES or not arquivo.is_file():
            continue
        relativo = arquivo.relative_to(fontes).as_posix()
        origem = situar(relativo, pastas)
        if origem is None:
            problemas.append((relativo, 0, "", "arquivo fora de toda camada"))
            continue
        camada, desktop = origem
        linhas = arquivo.read_text(encoding="utf-8", errors="replace").splitlines()
        for numero, linha in enumerate(linhas, 1):
            achado = INCLUSAO.match(linha)
            if not achado:
                continue
            delimitador, incluido = achado.groups()
            if delimitador == "<":
                if not desktop and camada < len(pastas) and QT.match(incluido):
                    problemas.append((relativo, numero, incluido, "cabeçalho do Qt fora de uma pasta ui/"))
                continue
            if camada == len(pastas):
                continue
            destino = situar(incluido, pastas)
            if destino is None:
                problemas.append((relativo, numero, incluido, "inclusão fora de toda camada"))
                continue
            camadaIncluida, desktopIncluido = destino
            if camadaIncluida > camada:
                problemas.append((relativo, numero, incluido,
                                  f"{nomes[camadaIncluida]} está acima de {nomes[camada]}"))
            elif desktopIncluido and not desktop:
                problemas.append((relativo, numero, incluido, "arquivo de lógica inclui uma pasta ui/"))
    return problemas


def main(argv):
    raiz = Path(argv[1]) if len(argv) > 1 else Path(__file__).resolve().parent.parent
    problemas = verificar(raiz)
    for arquivo, numero, incluido, motivo in problemas:
        print(f"src/{arquivo}:{numero}: #include {incluido}: {motivo}")
    if problemas:
        print(f"ordem das camadas: {len(problemas)} inclusão(ões) fora de ordem")
        return 1
    print("ordem das camadas: ok")
    return 0


if __name__ == "__main__":
    sys.exit(main(sys.argv))
