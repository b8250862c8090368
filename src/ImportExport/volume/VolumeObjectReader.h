#ifndef VolumeObjectReader_HeaderFile
#define VolumeObjectReader_HeaderFile

#include <ZelImport.h>

//! The reader of the volume formats that are recognised but not read:
//! every file is reported as of unsupported format.
class VolumeObjectReader : public ZelImport
{
  QRV_DEFINE_RTTI(VolumeObjectReader, ZelImport)
public:
  //! Declares nothing: no volume option is offered.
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
