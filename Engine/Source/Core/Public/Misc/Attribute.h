// Stands in for the engine's TAttribute: here only a value holder, which is all key details need.
#pragma once

template<typename ObjectType>
class TAttribute
{
public:
	TAttribute() : Value() {}
	TAttribute(const ObjectType& InValue) : Value(InValue) {}

	const ObjectType& Get() const { return Value; }
	bool IsSet() const { return true; }

private:
	ObjectType Value;
};
