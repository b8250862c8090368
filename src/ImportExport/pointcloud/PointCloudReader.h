#ifndef PointCloudReader_HeaderFile
#define PointCloudReader_HeaderFile

#include <ZelImport.h>

//! The reader of the point-cloud formats that are recognised but not read:
//! every file is reported as of unsupported format.
class PointCloudReader : public ZelImport
{
  QRV_DEFINE_RTTI(PointCloudReader, ZelImport)
public:
  //! No PLY file is taken for a point cloud.
  static bool ProbePointCloudPly(const TCollection_AsciiString& thePath);

  PointCloudReader() {}

protected:
  bool perform(const TCollection_AsciiString& thePath, const quorvane::handle<Message_ProgressIndicator>& theProgress,
               const bool theOnlyHeader) override;
};

#endif
