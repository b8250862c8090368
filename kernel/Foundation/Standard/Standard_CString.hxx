#ifndef Standard_CString_HeaderFile
#define Standard_CString_HeaderFile

#include <Standard_TypeDef.hxx>

#include <cstdarg>
#include <cstdio>

#if defined(__GNUC__)
  #define QRV_PRINTF_FORMAT(theFormatArg, theFirstArg) __attribute__((format(printf, theFormatArg, theFirstArg)))
#else
  #define QRV_PRINTF_FORMAT(theFormatArg, theFirstArg)
#endif

//! Hash of theLength bytes of theString over the whole int range.
Standard_Integer HashCodes(const Standard_CString theString, const Standard_Integer theLength);

//! Hash code of a zero-terminated text in the range 1..theUpperBound.
Standard_Integer HashCode(const Standard_CString theString, const Standard_Integer theUpperBound);

//! Hash code of theLength bytes of theString in the range 1..theUpperBound.
Standard_Integer HashCode(const Standard_CString theString,
                          const Standard_Integer theLength,
                          const Standard_Integer theUpperBound);

//! True when both texts hold the same bytes (two null pointers are equal).
Standard_Boolean IsEqual(const Standard_CString theOne, const Standard_CString theTwo);

//! strtod() in the "C" locale: '.' is the decimal mark whatever the locale.
Standard_Real Strtod(const char* theString, char** theNext);

//! atof() in the "C" locale.
Standard_Real Atof(const char* theString);

//! sprintf() in the "C" locale. The caller guarantees the buffer is large
//! enough; prefer Snprintf() where the size is known.
int Sprintf(char* theBuffer, const char* theFormat, ...) QRV_PRINTF_FORMAT(2, 3);

//! vsprintf() in the "C" locale.
int Vsprintf(char* theBuffer, const char* theFormat, va_list theArgList);

//! snprintf() in the "C" locale: never writes more than theSize bytes.
int Snprintf(char* theBuffer, const Standard_Size theSize, const char* theFormat, ...) QRV_PRINTF_FORMAT(3, 4);

//! vsnprintf() in the "C" locale.
int Vsnprintf(char* theBuffer, const Standard_Size theSize, const char* theFormat, va_list theArgList);

//! fprintf() in the "C" locale.
int Fprintf(FILE* theFile, const char* theFormat, ...) QRV_PRINTF_FORMAT(2, 3);

//! vfprintf() in the "C" locale.
int Vfprintf(FILE* theFile, const char* theFormat, va_list theArgList);

#endif
