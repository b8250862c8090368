#ifndef Font_FTLibrary_HeaderFile
#define Font_FTLibrary_HeaderFile

#include <Standard_Transient.hxx>
#include <Standard_Type.hxx>

// FreeType's own declaration, repeated so that this header does not pull FreeType in.
typedef struct FT_LibraryRec_* FT_Library;

//! One FreeType library instance. Faces made from it must not be used by
//! two threads at once; fonts that need no sharing each make their own.
class Font_FTLibrary : public Standard_Transient
{
  QRV_DEFINE_RTTI(Font_FTLibrary, Standard_Transient)
public:
  //! Initialises FreeType; IsValid() tells whether it worked.
  Font_FTLibrary();
  ~Font_FTLibrary() override;

  bool IsValid() const { return myFTLib != nullptr; }
  FT_Library Instance() const { return myFTLib; }

private:
  Font_FTLibrary(const Font_FTLibrary&) = delete;
  Font_FTLibrary& operator=(const Font_FTLibrary&) = delete;

private:
  FT_Library myFTLib;
};

#endif
