#include <OpenGl_Element.hxx>

OpenGl_Element::OpenGl_Element() {}

OpenGl_Element::~OpenGl_Element() {}
