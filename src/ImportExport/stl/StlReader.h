#ifndef StlReader_HeaderFile
#define StlReader_HeaderFile

#include <ZelImportMesh.h>

#include <MeshData_MergeSmoothAngle.h>

#include <cstdint>
#include <cstdio>

//! Reads text and binary STL into triangle meshes: one face per solid of a
//! text file, one face for a binary file, coincident corners merged while
//! the triangles stream in (within the smoothing angle of
//! "read.stl.smoothangle2"). Normals in the file are not read.
class StlReader : public ZelImportMesh
{
  QRV_DEFINE_RTTI(StlReader, ZelImportMesh)
public:
  //! Declares "read.stl.smoothangle2" and "read.stl.unit" (family "XSTL").
  static void StaticInit();

  //! Takes the unit scale and the smoothing mode from the options.
  StlReader();

  double ScaleFactor() const { return myScaleFactor; }
  MeshData_MergeSmoothAngle SmoothAngle() const { return mySmoothAngle; }

protected:
  bool performMesh(const TCollection_AsciiString& thePath,
                   const quorvane::handle<Message_ProgressIndicator>& theProgress,
                   const bool theToProbe) override;

  //! Reads the solids that follow the first line; theAnyLineRead tells
  //! whether a non-blank line came after it (else the file may be binary).
  bool readStlAscii(FILE* theFile, bool& theAnyLineRead, int64_t theFileSize,
                    const TCollection_AsciiString& theFirstSolidName,
                    const quorvane::handle<Message_ProgressIndicator>& theProgress);

  //! Reads the records that follow the 84-byte header.
  bool readStlBinary(FILE* theFile, int64_t theFileSize, uint32_t theDeclaredCount,
                     const quorvane::handle<Message_ProgressIndicator>& theProgress);

private:
  //! The merge tool's budget in bytes: none (all bits set) without a positive limit.
  uint64_t memoryLimitBytes() const;

private:
  double myScaleFactor;
  MeshData_MergeSmoothAngle mySmoothAngle;
  TCollection_AsciiString myPath; //!< the file being read, for messages
};

#endif
