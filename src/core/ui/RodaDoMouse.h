#pragma once
// The mouse wheel changes no value the user did not mean. A choice list or a number field turns
// its value by the wheel only while it has the keyboard; without it, a wheel turn over it scrolls
// the sheet or list beneath, as over any other text, and gives it no keyboard either (the toolkit
// would give such a control the keyboard at the first notch, and turn its value from then on).

namespace zezav {

// From the first window on, for every choice list and number field of the program.
void instalarRodaDoMouse();

}  // namespace zezav
