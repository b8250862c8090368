#ifndef XSControl_CafReader_HeaderFile
#define XSControl_CafReader_HeaderFile

#include <TDocStd_Document.hxx>
#include <XSControl_Reader.hxx>

//! A reader of one norm that fills XCAF documents: each shape the roots of
//! the read model give becomes a new free shape of the document.
class XSControl_CafReader : public XSControl_Reader
{
public:
  //! A reader on a new work session with theNorm (recorded before), colour,
  //! name and layer modes on.
  explicit XSControl_CafReader(const Standard_CString theNorm);

  //! Transfers every root into theDocument; false without a document or a
  //! read model, or when no shape results.
  Standard_Boolean Transfer(const quorvane::handle<TDocStd_Document>& theDocument,
                            const quorvane::handle<Message_ProgressIndicator>& theProgress = nullptr);

  Standard_Boolean GetColorMode() const { return myColorMode; }
  void SetColorMode(const Standard_Boolean theMode) { myColorMode = theMode; }
  Standard_Boolean GetNameMode() const { return myNameMode; }
  void SetNameMode(const Standard_Boolean theMode) { myNameMode = theMode; }
  Standard_Boolean GetLayerMode() const { return myLayerMode; }
  void SetLayerMode(const Standard_Boolean theMode) { myLayerMode = theMode; }

private:
  Standard_Boolean myColorMode = Standard_True;
  Standard_Boolean myNameMode = Standard_True;
  Standard_Boolean myLayerMode = Standard_True;
};

#endif
