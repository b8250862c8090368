#include <BRepGProp_Domain.hxx>

#include <Standard_NotImplemented.hxx>

void BRepGProp_Domain::Init(const TopoDS_Face& theFace) { throw Standard_NotImplemented("BRepGProp_Domain::Init"); }

void BRepGProp_Domain::Init() { throw Standard_NotImplemented("BRepGProp_Domain::Init"); }

const TopoDS_Edge& BRepGProp_Domain::Value() const { throw Standard_NotImplemented("BRepGProp_Domain::Value"); }

void BRepGProp_Domain::Next() { throw Standard_NotImplemented("BRepGProp_Domain::Next"); }
