#ifndef CafLabel_HeaderFile
#define CafLabel_HeaderFile

#include <CafShapeStyle.h>
#include <VelkPrsDataSource.h>

#include <Standard_Transient.hxx>
#include <TCollection_HAsciiString.hxx>
#include <TDF_Label.hxx>
#include <TopLoc_Location.hxx>

//! One displayed node of the document, shared by every owner made for it.
class CafLabel : public Standard_Transient
{
  QRV_DEFINE_RTTI(CafLabel, Standard_Transient)
public:
  quorvane::handle<TCollection_HAsciiString> Id; //!< path id, shared with the node's tree item
  TDF_Label Label;                               //!< the node's own label (the reference for an instance)
  TDF_Label RefLabel;                            //!< the label of the shape shown
  TopLoc_Location Location;                      //!< accumulated from the root down to the node
  CafShapeStyle Style;
  VelkPrsDataSource DataSource = VelkPrsDataSource_BRep;

  CafLabel() {}
};

struct ZelDocumentNode;

//! The displayed node of an explorer node that is not an assembly: labels,
//! world location, the node's style with MeshId of its mesh, and the kind
//! of data (volume mesh, mesh, else B-Rep). theId is shared, not copied, so
//! that the node's tree item and its label hold one path id.
quorvane::handle<CafLabel> makeCafLabel(const ZelDocumentNode& theNode,
                                        const quorvane::handle<TCollection_HAsciiString>& theId);

#endif
