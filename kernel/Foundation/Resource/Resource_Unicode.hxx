#ifndef Resource_Unicode_HeaderFile
#define Resource_Unicode_HeaderFile

#include <Resource_FormatType.hxx>
#include <TCollection_ExtendedString.hxx>

//! Conversions between 8-bit text in a code page and Unicode, done by the
//! C library's iconv.
//!
//! The conversions to Unicode that return nothing never fail: a byte
//! sequence the code page does not define becomes U+FFFD. Those that return
//! a Boolean (GBK, Big5) report such input as a failure instead and leave
//! the target empty. Conversions from Unicode fail when a character has no
//! form in the code page or when the result (with its terminating zero)
//! does not fit in theMaxSize bytes.
class Resource_Unicode
{
public:
  static void ConvertSJISToUnicode(const Standard_CString theFromStr, TCollection_ExtendedString& theToStr);
  static void ConvertEUCToUnicode(const Standard_CString theFromStr, TCollection_ExtendedString& theToStr);
  static void ConvertGBToUnicode(const Standard_CString theFromStr, TCollection_ExtendedString& theToStr);
  static Standard_Boolean ConvertGBKToUnicode(const Standard_CString theFromStr, TCollection_ExtendedString& theToStr);
  static Standard_Boolean ConvertBig5ToUnicode(const Standard_CString theFromStr, TCollection_ExtendedString& theToStr);
  //! One character per byte (ISO 8859-1).
  static void ConvertANSIToUnicode(const Standard_CString theFromStr, TCollection_ExtendedString& theToStr);

  static Standard_Boolean ConvertUnicodeToSJIS(const TCollection_ExtendedString& theFromStr,
                                               Standard_Character*& theToStr,
                                               const Standard_Integer theMaxSize);
  static Standard_Boolean ConvertUnicodeToEUC(const TCollection_ExtendedString& theFromStr,
                                              Standard_Character*& theToStr,
                                              const Standard_Integer theMaxSize);
  static Standard_Boolean ConvertUnicodeToGB(const TCollection_ExtendedString& theFromStr,
                                             Standard_Character*& theToStr,
                                             const Standard_Integer theMaxSize);
  static Standard_Boolean ConvertUnicodeToANSI(const TCollection_ExtendedString& theFromStr,
                                               Standard_Character*& theToStr,
                                               const Standard_Integer theMaxSize);

  //! The process-wide format used by the overloads without a format
  //! argument (UTF-8 until set).
  static void SetFormat(const Resource_FormatType theFormat);
  static Resource_FormatType GetFormat();

  //! Converts from theFormat to Unicode. Never fails: undefined bytes
  //! become U+FFFD.
  static void ConvertFormatToUnicode(const Resource_FormatType theFormat,
                                     const Standard_CString theFromStr,
                                     TCollection_ExtendedString& theToStr);
  static void ConvertFormatToUnicode(const Standard_CString theFromStr, TCollection_ExtendedString& theToStr)
  {
    ConvertFormatToUnicode(GetFormat(), theFromStr, theToStr);
  }

  //! Converts from Unicode to theFormat into theToStr of theMaxSize bytes.
  static Standard_Boolean ConvertUnicodeToFormat(const Resource_FormatType theFormat,
                                                 const TCollection_ExtendedString& theFromStr,
                                                 Standard_Character*& theToStr,
                                                 const Standard_Integer theMaxSize);
  static Standard_Boolean ConvertUnicodeToFormat(const TCollection_ExtendedString& theFromStr,
                                                 Standard_Character*& theToStr,
                                                 const Standard_Integer theMaxSize)
  {
    return ConvertUnicodeToFormat(GetFormat(), theFromStr, theToStr, theMaxSize);
  }
};

#endif
