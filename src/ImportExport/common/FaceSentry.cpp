#include <common/FaceSentry.h>

#include <MeshData_Tools.h>
#include <ZelImportMesh.h>

namespace
{
  //! The roots and attributes are the kernel reader's protected members;
  //! the sentry fills them for the reader it serves.
  struct ReaderAccess : public ZelImportMesh
  {
    static NCollection_Sequence<TopoDS_Shape>& RootShapes(ZelImportMesh& theReader)
    {
      return theReader.*(&ReaderAccess::myRootShapes);
    }

    static RWMesh_NodeAttributeMap& AttribMap(ZelImportMesh& theReader)
    {
      return theReader.*(&ReaderAccess::myAttribMap);
    }
  };
}

FaceSentry::FaceSentry(ZelImportMesh* theReader, const quorvane::handle<MeshData_Data>& theMesh,
                       const TCollection_AsciiString& theName)
: myReader(theReader),
  myMesh(theMesh)
{
  myAttribs.Name = theName;
}

void FaceSentry::PushFace()
{
  if (myMesh.IsNull())
    return;
  // No position that is not a number reaches the document, also from a read
  // that stopped half-way (a reader reports what it drops before pushing).
  MeshData_Tools::RemoveNonFiniteNodes(*myMesh);
  if (myMesh->myPositions.Length() < 2)
    return;

  TopoDS_Face aFace = MeshData_Data::MakeFace(myMesh);
  if (!myLocation.IsIdentity())
    aFace.Location(myLocation);
  ReaderAccess::RootShapes(*myReader).Append(aFace);
  if (!myAttribs.Name.IsEmpty() || myAttribs.Style.IsSetColorSurf() || !myAttribs.Style.Material().IsNull())
    ReaderAccess::AttribMap(*myReader).Bind(aFace, myAttribs);
  myMesh.Nullify();
}
