#ifndef StlWriter_HeaderFile
#define StlWriter_HeaderFile

#include <common/MeshOutputFile.h>
#include <ZelExportMesh.h>

#include <NCollection_Vec3.hxx>

//! The open binary STL file of one write and the record to write next.
class StlWriterContext : public MeshOutputFile
{
public:
  explicit StlWriterContext(const TCollection_AsciiString& thePath)
  : MeshOutputFile(thePath),
    myNormal(0.0f, 0.0f, 0.0f)
  {
  }

  //! Writes a record: the zero normal, the three vertices and two blanks as attribute.
  bool WriteTriangle();

public:
  NCollection_Vec3<float> myNormal;
  NCollection_Vec3<float> myVec1;
  NCollection_Vec3<float> myVec2;
  NCollection_Vec3<float> myVec3;
};

//! Writes the exported meshes as one binary STL solid: triangles only
//! (quadrangles split), no names, colours or normals.
class StlWriter : public ZelExportMesh
{
  QRV_DEFINE_RTTI(StlWriter, ZelExportMesh)
public:
  //! Declares "write.stl.unit" (family "XSTL").
  static void StaticInit();

  StlWriter(const quorvane::handle<ZelDocument>& theDoc, const quorvane::handle<AIS_InteractiveContext>& theContext,
            const FileFormat theFormat, const ZelExport::PartsFilter theFilter);

protected:
  bool perform(const TCollection_AsciiString& thePath,
               const quorvane::handle<Message_ProgressIndicator>& theProgress) override;

  //! Writes every triangle record; false on a write failure or a user break.
  bool writeVertices(StlWriterContext& theContext, const quorvane::handle<Message_ProgressIndicator>& theProgress);

private:
  Standard_Integer myNbElements; //!< elements of the exported faces, the progress range
};

#endif
