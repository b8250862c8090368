#ifndef JtData_ElementExplorer_HeaderFile
#define JtData_ElementExplorer_HeaderFile

#include "JtData_Object.h"

class JtData_DeferredObject;
class JtElement_MetaData_PMIManager;
class JtElement_ShapeLOD_Vertex;
class JtElement_XTBRep;
class JtNode_Instance;
class JtNode_Partition;
class JtNode_Shape_Base;
class JtProperty_LateLoaded;

//! Walks the objects below a root with an explicit stack and reports each
//! to a visitor, which decides what is entered and what is pushed.
class JtData_ElementExplorer : public Standard_Transient
{
  QRV_DEFINE_RTTI(JtData_ElementExplorer, Standard_Transient)
public:
  //! The visitor's answers steer the walk; each typed visit receives null
  //! when the item is not of its class.
  class IVisitor
  {
  public:
    virtual ~IVisitor() {}
    //! True: list the object's items.
    virtual bool VisitObject(const quorvane::handle<JtData_Object>& theObject) = 0;
    //! True: also push the property's payload.
    virtual bool VisitLateLoaded(const quorvane::handle<JtProperty_LateLoaded>& theLateLoaded) = 0;
    virtual bool VisitPartition(const quorvane::handle<JtNode_Partition>& thePartition) = 0;
    //! True: also push the instanced object.
    virtual bool VisitInstance(const quorvane::handle<JtNode_Instance>& theInstance) = 0;
    virtual bool VisitPMIManager(const quorvane::handle<JtElement_MetaData_PMIManager>& theManager) = 0;
    virtual bool VisitXTBRep(const quorvane::handle<JtElement_XTBRep>& theBRep) = 0;
    virtual bool VisitDeferredObject(const quorvane::handle<JtData_DeferredObject>& theObject) = 0;
    virtual void VisitVertexShapeLOD(const quorvane::handle<JtElement_ShapeLOD_Vertex>& theLOD) = 0;
    virtual bool VisitShape(const quorvane::handle<JtNode_Shape_Base>& theShape) = 0;
  };

  explicit JtData_ElementExplorer(const quorvane::handle<JtData_Object>& theRoot) : myRoot(theRoot) {}
  void Init(const quorvane::handle<JtData_Object>& theRoot) { myRoot = theRoot; }

  //! Walks from the root; the explorer keeps no record of what it saw.
  void Accept(IVisitor& theVisitor) const;

private:
  quorvane::handle<JtData_Object> myRoot;
};

#endif
