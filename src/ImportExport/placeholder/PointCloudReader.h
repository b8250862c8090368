#ifndef PointCloudReader_HeaderFile
#define PointCloudReader_HeaderFile

#include <ZelImport.h>

//! Stands for the point-cloud formats this build recognises but cannot
//! read: every file is reported as of unsupported format.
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
