// The music level as the scene reads it: the stream in the show, a value fed by the test elsewhere.
#pragma once

class LevelSource {
public:
    virtual float Level() = 0;

protected:
    ~LevelSource() = default;
};
