#ifndef Standard_TypeDef_HeaderFile
#define Standard_TypeDef_HeaderFile

#include <Standard_Macro.hxx>

#include <cstddef>
#include <cstdint>
#include <ctime>
#include <iostream>
#include <sstream>

typedef int            Standard_Integer;
typedef double         Standard_Real;
typedef bool           Standard_Boolean;
typedef float          Standard_ShortReal;
typedef char           Standard_Character;
typedef unsigned char  Standard_Byte;
typedef void*          Standard_Address;
typedef std::size_t    Standard_Size;
typedef std::time_t    Standard_Time;

typedef char           Standard_Utf8Char;
typedef unsigned char  Standard_Utf8UChar;
typedef char16_t       Standard_Utf16Char;
typedef char32_t       Standard_Utf32Char;
typedef wchar_t        Standard_WideChar;
typedef char16_t       Standard_ExtCharacter;

typedef const char*                  Standard_CString;
typedef const Standard_ExtCharacter* Standard_ExtString;

typedef std::ostream       Standard_OStream;
typedef std::istream       Standard_IStream;
typedef std::stringstream  Standard_SStream;

#define Standard_True  true
#define Standard_False false

#endif
