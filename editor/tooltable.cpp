/*
 * Holds the twelve tools in button order and looks one up by cell kind or by the colour of a level
 * pixel, each lookup scanning the table from the start.
 */
#include "tooltable.h"

const std::array<Tool, cell::kindCount> tools = {{
    {cell::player, "Player", "Игрок", 0, 0, 496, 8},
    {cell::life, "Additional life", "Дополнительная жизнь", 3, 0, 536, 8},
    {cell::diamond, "Diamond", "Алмаз", 2, 1, 496, 48},
    {cell::stone, "Stone", "Камень", 4, 1, 536, 48},
    {cell::bomb, "Bomb", "Бомба", 3, 1, 496, 88},
    {cell::box, "Box with bombs", "Ящик с бомбами", 4, 0, 536, 88},
    {cell::rwall, "Indestructible wall", "Неразрушимая стена", 0, 1, 496, 128},
    {cell::fwall, "Destructible wall", "Разрушимая стена", 1, 1, 536, 128},
    {cell::yenemy, "Enemy1", "Враг 1", 1, 0, 496, 168},
    {cell::oenemy, "Enemy2", "Враг 2", 2, 0, 536, 168},
    {cell::empty, "Empty place", "Свободный проход", 5, 1, 496, 208},
    {cell::ground, "Ground", "Почва", 5, 0, 536, 208},
}};

const Tool& toolOf(cell::Kind kind)
{
    for (const Tool& t : tools)
        if (t.kind == kind) return t;
    // A kind not in the table falls back to the first entry, the player's tool.
    return tools.front();
}

Tile tileOfColour(Rgb c)
{
    for (const Tool& t : tools)
        if (t.colour() == c) return {t.col, t.row};
    // A colour that no tool paints is drawn with the ground tile, column 5, row 0.
    const Tool& ground = toolOf(cell::ground);
    return {ground.col, ground.row};
}
