#ifndef Standard_UUID_HeaderFile
#define Standard_UUID_HeaderFile

#include <Standard_TypeDef.hxx>

//! The binary layout of a GUID: 16 bytes in the usual four fields.
struct Standard_UUID
{
  std::uint32_t Data1;
  std::uint16_t Data2;
  std::uint16_t Data3;
  std::uint8_t  Data4[8];
};

#endif
