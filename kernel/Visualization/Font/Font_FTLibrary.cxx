#include <Font_FTLibrary.hxx>

#include <ft2build.h>
#include FT_FREETYPE_H

Font_FTLibrary::Font_FTLibrary()
: myFTLib(nullptr)
{
  if (FT_Init_FreeType(&myFTLib) != 0)
    myFTLib = nullptr;
}

Font_FTLibrary::~Font_FTLibrary()
{
  if (myFTLib != nullptr)
    FT_Done_FreeType(myFTLib);
}
