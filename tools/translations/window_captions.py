# Window captions the French program writes in English: each language names them in its own
# words, as their launcher buttons do.
# Columns: Deutsch, Español, Italiano, Português, Nederlands, Polski, Svenska, Dansk, Norsk.
ROWS = {
    "Wave viewer": ("Wave-Betrachter", "Visor Wave", "Visualizzatore Wave", "Visualizador Wave", "Wave-viewer", "Przeglądarka Wave", "Wave-visare", "Wave-fremviser", "Wave-viser"),
    "TicTacToe 5": ("Tic Tac Toe 5", "Tres en raya 5", "Tris 5", "Jogo do galo 5", "Boter-kaas-eieren 5", "Kółko i krzyżyk 5", "Luffarschack 5", "Kryds og bolle 5", "Bondesjakk 5"),
    "Complex Mincurves": ("Komplexe Minimalkurven", "Curvas mínimas complejas", "Curve minime complesse", "Curvas mínimas complexas", "Complexe minimale krommen", "Zespolone krzywe minimalne", "Komplexa minimalkurvor", "Komplekse minimalkurver", "Komplekse minimalkurver"),
}
