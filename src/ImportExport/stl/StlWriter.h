#ifndef StlWriter_HeaderFile
#define StlWriter_HeaderFile

#include <ZelExportMesh.h>

#include <NCollection_Vec3.hxx>

#include <cstdio>

//! The open binary STL file of one write; removes a file it could not
//! finish.
class StlWriterContext
{
public:
  explicit StlWriterContext(const TCollection_AsciiString& thePath);

  //! Closes and removes a file still open, with a message.
  ~StlWriterContext();

  StlWriterContext(const StlWriterContext&) = delete;
  StlWriterContext& operator=(const StlWriterContext&) = delete;

  bool IsOpen() const { return myFile != nullptr; }

  //! Writes a record: a zero normal, the three vertices and two blanks as attribute.
  bool WriteTriangle();

  //! Writes raw bytes (header, count).
  bool Write(const void* theData, size_t theSize);

  //! Closes the file; false when closing failed.
  bool Close();

  //! Closes the file when open and deletes it.
  void RemoveFile();

public:
  NCollection_Vec3<float> myNormal;
  NCollection_Vec3<float> myVec1;
  NCollection_Vec3<float> myVec2;
  NCollection_Vec3<float> myVec3;
  FILE* myFile;
  TCollection_AsciiString myPath;
};

//! Writes the exported meshes as one binary STL solid: triangles only
//! (quadrangles split), no names, colours or normals.
class StlWriter : public ZelExportMesh
{
  QRV_DEFINE_RTTI(StlWriter, ZelExportMesh)
public:
  //! Declares "write.stl.unit" (family "XSTL").
  static void StaticInit();

  StlWriter(const quorvane::handle<ZelDocument>& theDoc, const quorvane::handle<VelkContext>& theContext,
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
