#ifndef DXFCAFControl_Writer_HeaderFile
#define DXFCAFControl_Writer_HeaderFile

#include <TDocStd_Document.hxx>
#include <XSControl_Writer.hxx>

//! Writes XCAF documents to DXF drawings.
class DXFCAFControl_Writer : public XSControl_Writer
{
public:
  //! A writer on a new work session with the DXF norm, colour, name and layer modes on.
  DXFCAFControl_Writer();

  //! Translates the document's free shapes into the writer's model; false
  //! when nothing could be transferred.
  bool Transfer(const quorvane::handle<TDocStd_Document>& theDocument,
                const quorvane::handle<Message_ProgressIndicator>& theProgress = nullptr);

  bool ColorMode() const { return myColorMode; }
  void SetColorMode(bool theMode) { myColorMode = theMode; }
  bool NameMode() const { return myNameMode; }
  void SetNameMode(bool theMode) { myNameMode = theMode; }
  bool LayerMode() const { return myLayerMode; }
  void SetLayerMode(bool theMode) { myLayerMode = theMode; }

private:
  bool myColorMode = true;
  bool myNameMode = true;
  bool myLayerMode = true;
};

#endif
