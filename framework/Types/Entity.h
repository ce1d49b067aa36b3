#pragma once
// A plain object with an integer id, the base of rows read from CSV (the id is a column).
#include "engine/reflection/TypeBuilder.h"
#include "framework/Utilities/CsvColumnAttribute.h"

namespace Basalt {

class Entity {
public:
    virtual ~Entity() = default;

    int Id() const { return id; }
    void SetId(int value) { id = value; }

    // Subclasses register with t.Base<Basalt::Entity>() to take the id column.
    static void Reflect(Engine::TypeBuilder<Entity>& t);

protected:
    Entity() = default;
    Entity(const Entity&) = default;
    Entity& operator=(const Entity&) = default;

    int id = 0;
};

}  // namespace Basalt
