#ifndef GmshReader_HeaderFile
#define GmshReader_HeaderFile

#include <ZelImportMesh.h>

//! Reads a text Gmsh mesh of the 2.x layout: one volume mesh per sub-mesh
//! key of the element tags (or one for the whole file), with the NodeData
//! and ElementData sections as nodal and elemental quantities.
class GmshReader : public ZelImportMesh
{
  QRV_DEFINE_RTTI(GmshReader, ZelImportMesh)
public:
  //! Declares "read.gmsh.splitsubmeshes" and "read.gmsh.unit" (family "XMSH").
  static void StaticInit();

  //! Takes the split flag and the file's length unit from the options.
  GmshReader();

protected:
  bool performMesh(const TCollection_AsciiString& thePath,
                   const quorvane::handle<Message_ProgressIndicator>& theProgress,
                   const bool theOnlyHeader) override;

private:
  bool myToSplit;
};

#endif
