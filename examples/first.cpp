/*
 * Prints a length of 0.01 m, gives it the text 2in and prints the new text with its value in
 * metres, 0.0508.
 */
#include <pelmarix/dictionary/ZEFParmDictionary.h>
#include <platform/knowledge/ZEFIDruParm.h>
#include <platform/knowledge/ZEFIDruParmFactory.h>

#include <iostream>

int main() {
    const ZEFIDruParm_var width = ZEFParmDictionary::GetVolatileFactory()->CreateLength("W", 0.01);
    std::cout << width->Show() << '\n';
    width->Valuate("2in");
    std::cout << width->Show() << " is " << width->Value()->AsReal() << " m\n";
}
