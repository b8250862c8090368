#ifndef OffReader_HeaderFile
#define OffReader_HeaderFile

#include <ZelImportMesh.h>

//! Reads an OFF text mesh into one unnamed face: triangles and quadrangles
//! as they are, larger polygons split into triangles. Colours and further
//! columns are not read.
class OffReader : public ZelImportMesh
{
  QRV_DEFINE_RTTI(OffReader, ZelImportMesh)
public:
  //! Declares "read.off.unit" (family "XOFF").
  static void StaticInit();

  //! Takes the file's length unit from "read.off.unit".
  OffReader();

protected:
  bool performMesh(const TCollection_AsciiString& thePath,
                   const quorvane::handle<Message_ProgressIndicator>& theProgress,
                   const bool theToProbe) override;
};

#endif
