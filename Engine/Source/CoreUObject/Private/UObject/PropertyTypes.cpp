// The property classes.
#include "UObject/UnrealType.h"
#include "UObject/GeneratedCppIncludes.h"

// Defines the property classes as intrinsic classes, each with its parent, so the tree runs from
// UProperty down to UClassProperty by way of UObjectPropertyBase and UObjectProperty.
// CreateProperty picks among the concrete ones by record kind, so a new kind also needs a case
// there.
IMPLEMENT_INTRINSIC_CLASS(UProperty, UField, "Property")
IMPLEMENT_INTRINSIC_CLASS(UFloatProperty, UProperty, "FloatProperty")
IMPLEMENT_INTRINSIC_CLASS(UIntProperty, UProperty, "IntProperty")
IMPLEMENT_INTRINSIC_CLASS(UByteProperty, UProperty, "ByteProperty")
IMPLEMENT_INTRINSIC_CLASS(UNameProperty, UProperty, "NameProperty")
IMPLEMENT_INTRINSIC_CLASS(UBoolProperty, UProperty, "BoolProperty")
IMPLEMENT_INTRINSIC_CLASS(UStructProperty, UProperty, "StructProperty")
IMPLEMENT_INTRINSIC_CLASS(UObjectPropertyBase, UProperty, "ObjectPropertyBase")
IMPLEMENT_INTRINSIC_CLASS(UObjectProperty, UObjectPropertyBase, "ObjectProperty")
IMPLEMENT_INTRINSIC_CLASS(UClassProperty, UObjectProperty, "ClassProperty")
IMPLEMENT_INTRINSIC_CLASS(UArrayProperty, UProperty, "ArrayProperty")
