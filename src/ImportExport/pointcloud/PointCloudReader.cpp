#include <pointcloud/PointCloudReader.h>

bool PointCloudReader::ProbePointCloudPly(const TCollection_AsciiString&)
{
  return false;
}

bool PointCloudReader::perform(const TCollection_AsciiString& thePath,
                               const quorvane::handle<Message_ProgressIndicator>&, const bool theOnlyHeader)
{
  return refuseFile(thePath, theOnlyHeader, "PointCloudReader cannot be performed without Document");
}
