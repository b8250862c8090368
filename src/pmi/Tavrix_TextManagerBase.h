#ifndef Tavrix_TextManagerBase_HeaderFile
#define Tavrix_TextManagerBase_HeaderFile

#include <NCollection_UtfString.hxx>
#include <Standard_Transient.hxx>
#include <Standard_Type.hxx>

//! What a label asks of text: its measures, in the units of the manager.
//! Label texts are UTF-8 in which a byte that starts no valid sequence
//! stands for the Latin-1 character of the same value (the symbol glyphs
//! of the PMI font). A plain conversion to NCollection_Utf8String would
//! turn such a byte into U+FFFD, so texts reach the managers through
//! ReadableText().
class Tavrix_TextManagerBase : public Standard_Transient
{
  QRV_DEFINE_RTTI(Tavrix_TextManagerBase, Standard_Transient)
public:
  virtual float LineSpacing() const = 0;
  virtual float Ascender() const = 0;
  virtual float Descender() const = 0;
  //! Width of the laid-out text, never negative.
  virtual float Width(const NCollection_Utf8String& theText) = 0;
  virtual void Size(const NCollection_Utf8String& theText, float& theWidth, float& theHeight) = 0;

  //! theText (zero-terminated) with each byte that is not part of a valid
  //! UTF-8 sequence taken as the code point of its value; valid sequences
  //! are kept as they are. One pass over the bytes; null gives an empty text.
  static NCollection_Utf8String ReadableText(const char* theText);
};

#endif
