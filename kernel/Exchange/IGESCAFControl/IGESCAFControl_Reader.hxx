#ifndef IGESCAFControl_Reader_HeaderFile
#define IGESCAFControl_Reader_HeaderFile

#include <XSControl_Reader.hxx>
#include <TDocStd_Document.hxx>

//! Reads IGES files into XCAF documents through the IGES norm.
class IGESCAFControl_Reader : public XSControl_Reader
{
public:
  IGESCAFControl_Reader();

  //! Transfers every root into theDocument; false when nothing results.
  Standard_Boolean Transfer(const quorvane::handle<TDocStd_Document>& theDocument,
                            const quorvane::handle<Message_ProgressIndicator>& theProgress = nullptr);

  void SetColorMode(const Standard_Boolean theMode) { myColorMode = theMode; }
  Standard_Boolean GetColorMode() const { return myColorMode; }
  void SetNameMode(const Standard_Boolean theMode) { myNameMode = theMode; }
  Standard_Boolean GetNameMode() const { return myNameMode; }
  void SetLayerMode(const Standard_Boolean theMode) { myLayerMode = theMode; }
  Standard_Boolean GetLayerMode() const { return myLayerMode; }

private:
  Standard_Boolean myColorMode = Standard_True;
  Standard_Boolean myNameMode = Standard_True;
  Standard_Boolean myLayerMode = Standard_True;
};

#endif
