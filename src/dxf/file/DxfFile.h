#ifndef DxfFile_HeaderFile
#define DxfFile_HeaderFile

#include <Interface_Protocol.hxx>

#include <cstddef>

//! Set-up of the DXF record layer and what it shares: the protocol, the
//! exchange parameters, the SHX font substitution table, the binary sign.
class DxfFile
{
public:
  //! Once per process: the record registry, the protocol and its general
  //! module, the read.dxf and write.dxf parameters, the font table.
  static void Init();

  //! The DXF protocol (runs Init).
  static quorvane::handle<Interface_Protocol> Protocol();

  //! The TrueType font that replaces an SHX font of exactly that name, or null.
  static const char* GetDxfFont(const char* theShxFont);
  static void SetDxfFont(const char* theShxFont, const char* theTrueTypeFont);

  //! Whether theBytes (the start of a file) open a binary DXF file, which
  //! this layer does not read.
  static bool IsBinary(const char* theBytes, const size_t theSize);
  //! Whether the file at thePath opens as a binary DXF file.
  static bool IsBinaryFile(const char* thePath);
  //! The length of the binary sign.
  static constexpr size_t THE_BINARY_SIGN_SIZE = 22;
  //! What a user is told of a binary DXF file.
  static const char* BinaryMessage() { return "Binary DXF is not supported; save the drawing as ASCII DXF"; }
};

#endif
