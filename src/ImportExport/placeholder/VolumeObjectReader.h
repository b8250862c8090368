#ifndef VolumeObjectReader_HeaderFile
#define VolumeObjectReader_HeaderFile

#include <ZelImport.h>

//! Stands for the volume formats this build recognises but cannot read:
//! every file is reported as of unsupported format.
class VolumeObjectReader : public ZelImport
{
  QRV_DEFINE_RTTI(VolumeObjectReader, ZelImport)
public:
  //! Declares nothing: the volume options are not offered by this build.
  static void StaticInit() {}

  //! Reads the volume options (0 for those not declared).
  VolumeObjectReader();

protected:
  bool perform(const TCollection_AsciiString& thePath, const quorvane::handle<Message_ProgressIndicator>& theProgress,
               const bool theOnlyHeader) override;

private:
  Standard_Integer myMaxFolderLevels;
  Standard_Integer myMaxTreeHeight;
  Standard_Integer myMinLeafSizeMiB;
  Standard_Integer myMinLeafSize1;
  Standard_Integer myMaxLeafSize1;
};

#endif
