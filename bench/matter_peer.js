// The JavaScript peer (C) of bench/sidebyside_bench.cpp: matter.js stepping the same seeded box
// of N circles. World units become 100 pixels and y points down, as matter.js expects; gravity
// is 9.81 units/s², the step 20 ms, 8 velocity and 3 position iterations, sleeping off, friction
// 0.4, no air friction or bounce, every ball of mass 1. Creation and the first step are not
// timed; five runs of 500 steps each. Prints one RESULT line per N, in the same form as the C++
// side (min and median time per step, touching pairs, the position checksum in world units).
'use strict';
const Matter = require('matter-js');

const STEP_MS = 20;
const TIMED_STEPS = 500;
const RUNS = 5;
const PX = 100;
const WALLS = [[0, -0.5, 10, 1], [-4.5, 20, 1, 40], [4.5, 20, 1, 40]];

// The same 32-bit LCG and layout as the C++ side.
function layout(count) {
  let state = 20240601;
  const next = () => {
    state = (Math.imul(state, 1664525) + 1013904223) >>> 0;
    return state / 4294967296;
  };
  const balls = [];
  for (let i = 0; i < count; ++i) {
    const jitter = Math.fround(next() * 0.1 - 0.05);
    const radius = Math.fround(0.25 + 0.1 * next());
    balls.push({ x: -3.6 + 0.8 * (i % 10) + jitter, y: 0.4 + 0.8 * Math.floor(i / 10), radius });
  }
  return balls;
}

function build(count) {
  const engine = Matter.Engine.create({ enableSleeping: false, positionIterations: 3, velocityIterations: 8 });
  engine.gravity.x = 0;
  engine.gravity.y = 1;
  engine.gravity.scale = 9.81 * PX / 1e6;  // units/s² as pixels per ms²
  const walls = WALLS.map(([x, y, w, h]) =>
    Matter.Bodies.rectangle(x * PX, -y * PX, w * PX, h * PX, { isStatic: true, friction: 0.4 }));
  const balls = layout(count).map((b) => {
    const body = Matter.Bodies.circle(b.x * PX, -b.y * PX, b.radius * PX,
      { friction: 0.4, frictionAir: 0, restitution: 0 });
    Matter.Body.setMass(body, 1);
    return body;
  });
  Matter.Composite.add(engine.world, [...walls, ...balls]);
  return { engine, balls };
}

function checksum(balls) {
  let sum = 0;
  balls.forEach((b, i) => { sum += (b.position.x / PX) * (1 + (i % 7)) + (-b.position.y / PX); });
  return sum;
}

for (const n of [50, 100, 300]) {
  const times = [];
  let last;
  for (let run = 0; run < RUNS; ++run) {
    const scene = build(n);
    Matter.Engine.update(scene.engine, STEP_MS);  // the first step: not timed
    const start = process.hrtime.bigint();
    for (let i = 0; i < TIMED_STEPS; ++i) Matter.Engine.update(scene.engine, STEP_MS);
    const end = process.hrtime.bigint();
    times.push(Number(end - start) / 1e3 / TIMED_STEPS);
    last = scene;
  }
  times.sort((a, b) => a - b);
  const contacts = last.engine.pairs.list.filter((p) => p.isActive).length;
  console.log(`RESULT case=C n=${n} runs=${RUNS} min_us=${times[0].toFixed(2)} ` +
    `median_us=${times[Math.floor(RUNS / 2)].toFixed(2)} contacts=${contacts} checksum=${checksum(last.balls).toFixed(6)}`);
}
