#include <Standard_CString.hxx>
#include <Standard_CLocaleSentry.hxx>

#include <cstdio>
#include <cstdlib>
#include <cstring>

Standard_Integer HashCodes(const Standard_CString theString, const Standard_Integer theLength)
{
  // 32-bit FNV-1a: cheap and spreads short keys that differ in one byte.
  std::uint32_t aHash = 2166136261u;
  if (theString != nullptr)
  {
    const unsigned char* aBytes = reinterpret_cast<const unsigned char*>(theString);
    for (Standard_Integer anIter = 0; anIter < theLength; ++anIter)
    {
      aHash ^= aBytes[anIter];
      aHash *= 16777619u;
    }
  }
  return static_cast<Standard_Integer>(aHash);
}

Standard_Integer HashCode(const Standard_CString theString,
                          const Standard_Integer theLength,
                          const Standard_Integer theUpperBound)
{
  const std::uint32_t aHash = static_cast<std::uint32_t>(HashCodes(theString, theLength));
  return static_cast<Standard_Integer>(aHash % static_cast<std::uint32_t>(theUpperBound)) + 1;
}

Standard_Integer HashCode(const Standard_CString theString, const Standard_Integer theUpperBound)
{
  const Standard_Integer aLength = theString != nullptr ? static_cast<Standard_Integer>(std::strlen(theString)) : 0;
  return HashCode(theString, aLength, theUpperBound);
}

Standard_Boolean IsEqual(const Standard_CString theOne, const Standard_CString theTwo)
{
  if (theOne == theTwo)
    return Standard_True;
  if (theOne == nullptr || theTwo == nullptr)
    return Standard_False;
  return std::strcmp(theOne, theTwo) == 0;
}

Standard_Real Strtod(const char* theString, char** theNext)
{
  return strtod_l(theString, theNext, Standard_CLocaleSentry::GetCLocale());
}

Standard_Real Atof(const char* theString)
{
  return Strtod(theString, nullptr);
}

int Vsprintf(char* theBuffer, const char* theFormat, va_list theArgList)
{
  Standard_CLocaleSentry aLocaleSentry;
  return std::vsprintf(theBuffer, theFormat, theArgList);
}

int Sprintf(char* theBuffer, const char* theFormat, ...)
{
  va_list anArgs;
  va_start(anArgs, theFormat);
  const int aResult = Vsprintf(theBuffer, theFormat, anArgs);
  va_end(anArgs);
  return aResult;
}

int Vsnprintf(char* theBuffer, const Standard_Size theSize, const char* theFormat, va_list theArgList)
{
  Standard_CLocaleSentry aLocaleSentry;
  return std::vsnprintf(theBuffer, theSize, theFormat, theArgList);
}

int Snprintf(char* theBuffer, const Standard_Size theSize, const char* theFormat, ...)
{
  va_list anArgs;
  va_start(anArgs, theFormat);
  const int aResult = Vsnprintf(theBuffer, theSize, theFormat, anArgs);
  va_end(anArgs);
  return aResult;
}

int Vfprintf(FILE* theFile, const char* theFormat, va_list theArgList)
{
  Standard_CLocaleSentry aLocaleSentry;
  return std::vfprintf(theFile, theFormat, theArgList);
}

int Fprintf(FILE* theFile, const char* theFormat, ...)
{
  va_list anArgs;
  va_start(anArgs, theFormat);
  const int aResult = Vfprintf(theFile, theFormat, anArgs);
  va_end(anArgs);
  return aResult;
}
