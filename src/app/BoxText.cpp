/*
 * Converts text with one iconv call and returns the input unchanged when the converter cannot be
 * opened or the conversion fails.
 */
#include "app/BoxText.h"

#include <iconv.h>

std::string ToBoxText(const std::string& fileSystemText) {
    iconv_t converter = iconv_open("CP949//TRANSLIT", "UTF-8");
    if (converter == reinterpret_cast<iconv_t>(-1)) return fileSystemText;
    std::string input = fileSystemText;
    std::string output(input.size() * 2 + 4, '\0');  // two bytes at most for each character
    char* in = input.data();
    std::size_t inLeft = input.size();
    char* out = output.data();
    std::size_t outLeft = output.size();
    const bool converted = iconv(converter, &in, &inLeft, &out, &outLeft) != static_cast<std::size_t>(-1);
    iconv_close(converter);
    if (!converted) return fileSystemText;
    // Cuts off the unused room: three ASCII letters get 10 bytes, leave 7 and keep 3.
    output.resize(output.size() - outLeft);
    return output;
}
