#ifndef DxfControl_Reader_HeaderFile
#define DxfControl_Reader_HeaderFile

#include <XSControl_Reader.hxx>

//! Reads DXF files through the DXF norm; the one root is the ENTITIES
//! section, whose records the read actor translates.
class DxfControl_Reader : public XSControl_Reader
{
public:
  //! A reader on a new work session with the DXF norm.
  DxfControl_Reader();
  DxfControl_Reader(const quorvane::handle<XSControl_WorkSession>& theSession, const bool theScratch);

  Standard_Integer NbRootsForTransfer() override;
  //! The ENTITIES section as the only root (none without it); kept until
  //! theRebuild asks for it again.
  Standard_Integer ComputeRoots(const bool theRebuild);
};

#endif
